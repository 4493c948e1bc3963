#pragma once
// The picture of a chart module of the chart library for a variant (against a second one), as
// the report inserts it: PNG or SVG by the settings of the run. False after the builder's warning.

#include <QByteArray>
#include <QString>

class TAusgabe;

bool ReportChartPicture(TAusgabe& A, int V, int refV, const QString& name, QByteArray& picture);
