#include "components/physics/LayerData.h"

#include "components/physics/LayerJsonReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QStringList>

#include "shared/Exceptions.h"
#include "shared/NumberFormat.h"

namespace {

// ---- writing -----------------------------------------------------------------------------
// The layer JSON keeps its keys in a fixed order, which QJsonObject would sort; it is therefore
// written by hand.

QString JsonString(const QString& s) {
  QString out = QStringLiteral("\"");
  for (const QChar ch : s) {
    switch (ch.unicode()) {
      case '"': out += QStringLiteral("\\\""); break;
      case '\\': out += QStringLiteral("\\\\"); break;
      case '\b': out += QStringLiteral("\\b"); break;
      case '\f': out += QStringLiteral("\\f"); break;
      case '\n': out += QStringLiteral("\\n"); break;
      case '\r': out += QStringLiteral("\\r"); break;
      case '\t': out += QStringLiteral("\\t"); break;
      default:
        if (ch.unicode() < 0x20)
          out += QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
        else
          out += ch;
    }
  }
  out += QLatin1Char('"');
  return out;
}

QString JsonNumber(double v) { return FloatToStrDot(v); }

// A tiny ordered pretty printer: members are (key, already rendered value) pairs.
class TJsonWriter {
public:
  QString Indent(int level) const { return QString(level * 4, QLatin1Char(' ')); }

  QString Object(const std::vector<std::pair<QString, QString>>& members, int level) const {
    if (members.empty()) return QStringLiteral("{}");
    QString s = QStringLiteral("{\n");
    for (size_t i = 0; i < members.size(); ++i) {
      s += Indent(level + 1) + JsonString(members[i].first) + QStringLiteral(": ") + members[i].second;
      s += i + 1 < members.size() ? QStringLiteral(",\n") : QStringLiteral("\n");
    }
    return s + Indent(level) + QLatin1Char('}');
  }

  QString Array(const QStringList& items, int level) const {
    if (items.isEmpty()) return QStringLiteral("[]");
    QString s = QStringLiteral("[\n");
    for (int i = 0; i < items.size(); ++i) {
      s += Indent(level + 1) + items[i];
      s += i + 1 < items.size() ? QStringLiteral(",\n") : QStringLiteral("\n");
    }
    return s + Indent(level) + QLatin1Char(']');
  }
};

QString EntryJson(const TJsonWriter& w, const TBSTData& e, int level) {
  const QString qngbst = w.Array({w.Object({{QStringLiteral("QNG_GUID1"), JsonString(e.QNG_GUID1)},
                                            {QStringLiteral("QNG_GUID2"), JsonString(e.QNG_GUID2)}},
                                           level + 3)},
                                 level + 2);
  const QString qng = w.Object(
      {{QStringLiteral("QNGBST"), qngbst},
       {QStringLiteral("QNG_F1"), JsonNumber(e.QNG_F1)},
       {QStringLiteral("QNG_F2"), JsonNumber(e.QNG_F2)},
       {QStringLiteral("QNG_ND1"), QString::number(e.QNG_ND1)},
       {QStringLiteral("QNG_ND2"), QString::number(e.QNG_ND2)},
       {QStringLiteral("QNG_Fract"), JsonNumber(e.QNG_Fract)},
       {QStringLiteral("QNG_NDAbweichung"), JsonString(e.QNG_NDAbweichung)},
       {QStringLiteral("QNG_ExistingLayer"), e.QNG_ExistingLayer ? QStringLiteral("true") : QStringLiteral("false")}},
      level + 1);
  return w.Object({{QStringLiteral("GUID"), JsonString(e.GUID)}, {QStringLiteral("QNGDATA"), qng}}, level);
}

QString LayerJson(const TJsonWriter& w, const TLayerData& l, int level) {
  QStringList entries;
  for (const auto& e : l.BSTData) entries << EntryJson(w, e, level + 2);
  QStringList wedges;
  for (const auto& k : l.VariableInsolation)
    wedges << w.Object({{QStringLiteral("Typ"), QString::number(k.Typ)},
                        {QStringLiteral("D"), QString::number(k.D)},
                        {QStringLiteral("A"), JsonNumber(k.A)}},
                       level + 2);
  return w.Object({{QStringLiteral("Typ"), JsonString(QString::number(static_cast<int>(l.Typ)))},
                   {QStringLiteral("D"), JsonString(FormatFloatDot(QStringLiteral("0.0"), l.Dicke))},
                   {QStringLiteral("B"), JsonString(QString::number(l.Breite))},
                   {QStringLiteral("A"), JsonString(QString::number(l.Abstand))},
                   {QStringLiteral("V"), JsonString(QString::number(l.Versatz))},
                   {QStringLiteral("BSTDATA"), w.Array(entries, level + 1)},
                   {QStringLiteral("VARIABLEISOLATION"), w.Array(wedges, level + 1)}},
                  level);
}

// ---- reading -----------------------------------------------------------------------------

[[noreturn]] void Fail(const QString& what) { LayerJsonFehler(what); }

const QJsonValue& Required(const QJsonObject& o, const QString& key, QJsonValue& holder) {
  if (!o.contains(key)) Fail(QStringLiteral("Eintrag \"%1\" fehlt.").arg(key));
  holder = o.value(key);
  return holder;
}

// A JSON value read as a number with "." as decimal separator; numbers may also be JSON numbers.
double NumberOf(const QJsonValue& v, double def) {
  if (v.isDouble()) return v.toDouble();
  if (v.isString()) return StrToFloatDotDef(v.toString(), def);
  return def;
}

int IntOf(const QJsonValue& v, int def) {
  if (v.isDouble()) {
    const double d = v.toDouble();
    return d == static_cast<double>(static_cast<int>(d)) ? static_cast<int>(d) : def;
  }
  if (v.isString()) return StrToIntDef(v.toString(), def);
  return def;
}

bool ParseRoot(const QString& json, QJsonObject& root) {
  const QString t = json.trimmed();
  if (t.isEmpty()) return false;
  QJsonParseError err;
  const QJsonDocument doc = QJsonDocument::fromJson(t.toUtf8(), &err);
  if (doc.isNull()) {
    // A bare scalar is no layer JSON either; QJsonDocument does not parse scalars at all.
    const QJsonDocument wrapped = QJsonDocument::fromJson(QByteArray("[") + t.toUtf8() + "]");
    if (!wrapped.isNull()) Fail(QStringLiteral("Kein JSON-Objekt."));
    return false;
  }
  if (!doc.isObject()) Fail(QStringLiteral("Kein JSON-Objekt."));
  root = doc.object();
  return true;
}

void ReadEntry(const QJsonObject& o, TBSTData& e) {
  QJsonValue h;
  e.GUID = CutText(Required(o, QStringLiteral("GUID"), h).toString(), 80);
  if (!o.contains(QStringLiteral("QNGDATA"))) return;
  const QJsonObject q = o.value(QStringLiteral("QNGDATA")).toObject();
  if (q.contains(QStringLiteral("QNGBST"))) {
    const QJsonArray a = q.value(QStringLiteral("QNGBST")).toArray();
    if (a.isEmpty()) Fail(QStringLiteral("Eintrag \"QNGBST\" ist leer."));
    const QJsonObject g = a.at(0).toObject();
    e.QNG_GUID1 = CutText(g.value(QStringLiteral("QNG_GUID1")).toString(), 80);
    e.QNG_GUID2 = CutText(g.value(QStringLiteral("QNG_GUID2")).toString(), 80);
  }
  e.QNG_F1 = static_cast<float>(NumberOf(Required(q, QStringLiteral("QNG_F1"), h), 1));
  e.QNG_F2 = static_cast<float>(NumberOf(Required(q, QStringLiteral("QNG_F2"), h), 1));
  e.QNG_ND1 = IntOf(Required(q, QStringLiteral("QNG_ND1"), h), 50);
  e.QNG_ND2 = IntOf(Required(q, QStringLiteral("QNG_ND2"), h), 50);
  e.QNG_Fract = static_cast<float>(NumberOf(Required(q, QStringLiteral("QNG_Fract"), h), 0));
  if (q.contains(QStringLiteral("QNG_NDAbweichung")))
    e.QNG_NDAbweichung = CutText(q.value(QStringLiteral("QNG_NDAbweichung")).toString(), 120);
  if (q.contains(QStringLiteral("QNG_ExistingLayer"))) {
    const QJsonValue v = q.value(QStringLiteral("QNG_ExistingLayer"));
    e.QNG_ExistingLayer = v.isBool() ? v.toBool() : v.toString().toLower() == QStringLiteral("true");
  }
}

void ReadLayer(const QJsonObject& o, TLayerData& layer) {
  QJsonValue h;
  const int typ = IntOf(Required(o, QStringLiteral("Typ"), h), 0);
  layer.Typ = typ >= 0 && typ <= ltThermischeGrenze ? static_cast<TLayerTyp>(typ) : ltHomogen;
  layer.Dicke = static_cast<float>(NumberOf(Required(o, QStringLiteral("D"), h), 0));
  layer.Breite = IntOf(Required(o, QStringLiteral("B"), h), 60);
  layer.Abstand = IntOf(Required(o, QStringLiteral("A"), h), 625);
  layer.Versatz = IntOf(Required(o, QStringLiteral("V"), h), 0);
  if (o.contains(QStringLiteral("BSTDATA"))) {
    const QJsonArray a = o.value(QStringLiteral("BSTDATA")).toArray();
    if (a.size() < 2) Fail(QStringLiteral("Eintrag \"BSTDATA\" ist unvollständig."));
    for (int i = 0; i < 2; ++i) ReadEntry(a.at(i).toObject(), layer.BSTData[i]);
  }
  if (o.contains(QStringLiteral("VARIABLEISOLATION"))) {
    for (const QJsonValue& v : o.value(QStringLiteral("VARIABLEISOLATION")).toArray()) {
      const QJsonObject k = v.toObject();
      TBSTKeil keil;
      keil.Typ = IntOf(k.value(QStringLiteral("Typ")), 0);
      keil.D = IntOf(k.value(QStringLiteral("D")), 0);
      keil.A = NumberOf(k.value(QStringLiteral("A")), 1);
      layer.VariableInsolation.push_back(keil);
    }
  }
}

}  // namespace

QString LayersToJSON(const TLayerList& layers) {
  const TJsonWriter w;
  QStringList items;
  for (const auto& l : layers) items << LayerJson(w, l, 2);
  return w.Object({{QStringLiteral("Layers"), w.Array(items, 1)}}, 0);
}

void GetLayerFromJSON(const QString& json, int Index, TLayerData& layer) {
  layer = TLayerData{};
  QJsonObject root;
  if (!ParseRoot(json, root) || !root.value(QStringLiteral("Layers")).isArray()) return;
  const QJsonArray layers = root.value(QStringLiteral("Layers")).toArray();
  if (Index < 0 || Index >= layers.size()) Fail(QStringLiteral("Schicht %1 fehlt.").arg(Index + 1));
  ReadLayer(layers.at(Index).toObject(), layer);
}

int GetLayerCountJSON(const QString& json) {
  QJsonObject root;
  if (!ParseRoot(json, root)) return 0;
  const QJsonValue v = root.value(QStringLiteral("Layers"));
  return v.isArray() ? static_cast<int>(v.toArray().size()) : 0;
}

TLayerList GetLayersFromJSON(const QString& json) {
  TLayerList out;
  if (ReadLayerJsonDirect(json, out)) return out;
  // Texts the direct reader leaves alone go through a JSON document.
  QJsonObject root;
  if (!ParseRoot(json, root) || !root.value(QStringLiteral("Layers")).isArray()) return out;
  const QJsonArray layers = root.value(QStringLiteral("Layers")).toArray();
  out.resize(static_cast<size_t>(layers.size()));
  for (int i = 0; i < layers.size(); ++i) ReadLayer(layers.at(i).toObject(), out[static_cast<size_t>(i)]);
  return out;
}

void LayerFromText(const QString& line, TLayerData& layer) {
  layer = TLayerData{};
  const QChar sep = QLatin1Char(';');
  auto field = [&](int n) { return GetDelimitedField(sep, line, n); };
  auto num = [&](int n, double def) { return StrToFloatDef(field(n), def); };
  auto integer = [&](int n, int def) { return StrToIntDef(field(n), def); };
  const int typ = integer(2, 0);
  layer.Typ = typ >= 0 && typ <= ltThermischeGrenze ? static_cast<TLayerTyp>(typ) : ltHomogen;
  layer.BSTData[0].GUID = CutText(field(3), 80);
  layer.BSTData[1].GUID = CutText(field(4), 80);
  layer.Dicke = static_cast<float>(num(5, 0));
  layer.Breite = integer(6, 60);
  layer.Abstand = integer(7, 625);
  layer.Versatz = integer(8, 0);
  QString wedges = field(9);
  wedges.replace(QStringLiteral("/D"), QStringLiteral("\r")).replace(QStringLiteral("/A"), QStringLiteral("\n"));
  for (const QString& w : wedges.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts)) {
    TBSTKeil k;
    const QChar bar = QLatin1Char('|');
    k.Typ = StrToIntDef(GetDelimitedField(bar, w, 1), 0);
    k.D = StrToIntDef(GetDelimitedField(bar, w, 2), 0);
    k.A = StrToFloatDef(GetDelimitedField(bar, w, 3), 0);
    if (k.A < 0.0001) k.A = 1;
    layer.VariableInsolation.push_back(k);
  }
  layer.BSTData[0].QNG_GUID1 = CutText(field(10), 80);
  layer.BSTData[0].QNG_GUID2 = CutText(field(11), 80);
  layer.BSTData[1].QNG_GUID1 = CutText(field(12), 80);
  layer.BSTData[1].QNG_GUID2 = CutText(field(13), 80);
  layer.BSTData[0].QNG_F1 = static_cast<float>(num(14, 1));
  layer.BSTData[0].QNG_F2 = static_cast<float>(num(15, 1));
  layer.BSTData[1].QNG_F1 = static_cast<float>(num(16, 1));
  layer.BSTData[1].QNG_F2 = static_cast<float>(num(17, 1));
  layer.BSTData[0].QNG_Fract = static_cast<float>(num(18, 0));
  layer.BSTData[1].QNG_Fract = static_cast<float>(num(19, 0));
  layer.BSTData[0].QNG_ND1 = integer(20, 50);
  layer.BSTData[0].QNG_ND2 = integer(21, 50);
  layer.BSTData[1].QNG_ND1 = integer(22, 50);
  layer.BSTData[1].QNG_ND2 = integer(23, 50);
}

QString LayerToText(int position, const TLayerData& layer) {
  return Format(QStringLiteral("%d;%d;%s;%s;%.1f;%d;%d;%d;"),
                {position, static_cast<int>(layer.Typ), layer.BSTData[0].GUID, layer.BSTData[1].GUID,
                 static_cast<double>(layer.Dicke), layer.Breite, layer.Abstand, layer.Versatz});
}

bool HoldsLayerJSON(const QString& memo) {
  const QJsonDocument d = QJsonDocument::fromJson(memo.toUtf8());
  return d.isObject() && d.object().value(QStringLiteral("Layers")).isArray();
}

QString LayerTextAsJSON(const QString& memo) {
  if (HoldsLayerJSON(memo)) return memo;
  TLayerList layers;
  for (const QString& line : memo.trimmed().split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts)) {
    TLayerData layer;
    LayerFromText(line, layer);
    layers.push_back(layer);
  }
  return LayersToJSON(layers);
}
