#pragma once
// Design temperatures of space-heating circuits: a circuit without a flow and return temperature of
// its own runs at those entered for the generation unit that supplies it (its first coverage).
// The calculation takes them so; on opening a project the protocol names each such circuit, as
// the circuit's results depend on its unit's entries.

#include <QList>
#include <QString>
#include <optional>
#include <utility>

class TMemTable;

// Flow and return temperature entered for the heating generation unit `unitId` of a services
// table; none when there is no such unit or either value is empty. Reads rows in place: the
// table's cursor stays.
std::optional<std::pair<double, double>> EntwurfsTemperaturenDerEinheit(const TMemTable& energie, int unitId);

struct TKreisMitEinheitTemperaturen {
  QString Kreis, Einheit;
  double Vorlauf = 0, Ruecklauf = 0;
};

// The space-heating circuits of a services table that take their unit's design temperatures, in
// the table's order.
QList<TKreisMitEinheitTemperaturen> KreiseMitTemperaturenDerEinheit(const TMemTable& energie);

// The protocol line of such a circuit; `varianten` names the variants it holds for (empty: the
// project has only its master data).
QString KreisTemperaturHinweis(const TKreisMitEinheitTemperaturen& k, const QStringList& varianten = {});

// The lines for a project's variants (name and services table of each, the master data first):
// one per circuit, naming the variants it holds for when the project has variants.
QStringList KreisTemperaturHinweise(const QList<std::pair<QString, const TMemTable*>>& varianten);
