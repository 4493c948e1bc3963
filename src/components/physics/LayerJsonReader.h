#pragma once
// A reader of the layer JSON that reads the memo's fields straight into the layer records, without
// building a JSON document: parsing a construction's memo used to cost more than calculating it.
// It takes strict JSON only and leaves everything else (invalid or unusual texts: duplicate keys,
// lone surrogates, numbers it cannot convert exactly, deep nesting) to the general reader, so
// that both give the same layers and the same failures for every text.

#include <QString>
#include <QStringView>

#include "components/physics/LayerData.h"

// Reads all layers of a layer JSON text (after trimming) into `layers`. Returns false when the
// text is outside what this reader takes; the caller then uses the general reader. A text that
// is read raises ECalcException exactly where the general reader raises, with its message.
bool ReadLayerJsonDirect(QStringView json, TLayerList& layers);

// The failure of a layer JSON text that is read but not a valid layer list.
[[noreturn]] void LayerJsonFehler(const QString& what);

// A JSON number or a number text as the layer fields read it; the same values as the general
// conversions (StrToFloatDotDef, StrToIntDef and the integral check of a JSON number).
int LayerIntOfNumber(double value, int def);
double LayerNumberOfText(QStringView text, double def);
int LayerIntOfText(QStringView text, int def);
