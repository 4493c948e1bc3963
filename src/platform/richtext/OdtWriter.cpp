#include <QBuffer>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>
#include <QXmlStreamWriter>
#include <stdexcept>

#include "fileio/SafeFile.h"
#include "richtext/MiniZip.h"
#include "richtext/Odt.h"

namespace richtext {

namespace {

const QString kNsOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kNsStyle = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString kNsText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kNsTable = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kNsFo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString kNsSvg = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0");
const QString kNsDraw = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:drawing:1.0");
const QString kNsXlink = QStringLiteral("http://www.w3.org/1999/xlink");
const QString kNsMeta = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:meta:1.0");
const QString kNsKal = QStringLiteral("urn:kalorad:richtext:1.0");

QString Pt(double pt) { return QString::number(pt, 'f', 2) + QStringLiteral("pt"); }
QString TwPt(int tw) { return Pt(tw / 20.0); }

QString StyleId(const QString& display) {
  QString s = display;
  s.replace(QLatin1Char(' '), QStringLiteral("_20_"));
  return s;
}

// Automatic styles of one XML part, keyed by their serialised properties.
class TStyles {
 public:
  explicit TStyles(QString prefix) : prefix_(std::move(prefix)) {}
  QString Add(const QString& family, const QString& props, const QString& parent = QString()) {
    const QString key = family + QLatin1Char('|') + parent + QLatin1Char('|') + props;
    auto it = names_.constFind(key);
    if (it != names_.constEnd()) return it.value();
    const QString name = prefix_ + family.left(1).toUpper() + QString::number(names_.size() + 1);
    names_.insert(key, name);
    order_.append({name, family, parent, props});
    return name;
  }
  void WriteAll(QXmlStreamWriter& w) const {
    for (const auto& s : order_) {
      w.writeStartElement(kNsStyle, QStringLiteral("style"));
      w.writeAttribute(kNsStyle, QStringLiteral("name"), s.name);
      w.writeAttribute(kNsStyle, QStringLiteral("family"), s.family);
      if (!s.parent.isEmpty()) w.writeAttribute(kNsStyle, QStringLiteral("parent-style-name"), s.parent);
      // props is already XML of the properties elements
      raw_(w, s.props);
      w.writeEndElement();
    }
  }

 private:
  static void raw_(QXmlStreamWriter& w, const QString& props) {
    // props: "element|attr=value|attr=value;element|..." (kept simple and escaped by the writer)
    for (const QString& el : props.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      const QStringList parts = el.split(QLatin1Char('\x1f'));
      const QString tag = parts.value(0);
      if (tag == QLatin1String("tabs")) {
        w.writeStartElement(kNsStyle, QStringLiteral("tab-stops"));
        for (int i = 1; i < parts.size(); ++i) {
          const QStringList t = parts[i].split(QLatin1Char('|'));
          w.writeStartElement(kNsStyle, QStringLiteral("tab-stop"));
          w.writeAttribute(kNsStyle, QStringLiteral("position"), t.value(0));
          if (t.value(1) != QLatin1String("left")) w.writeAttribute(kNsStyle, QStringLiteral("type"), t.value(1));
          if (t.value(1) == QLatin1String("char")) w.writeAttribute(kNsStyle, QStringLiteral("char"), t.value(2));
          if (t.value(3) == QLatin1String("bar")) w.writeAttribute(kNsKal, QStringLiteral("bar"), QStringLiteral("true"));
          w.writeEndElement();
        }
        w.writeEndElement();
        continue;
      }
      const int colon = tag.indexOf(QLatin1Char(':'));
      w.writeStartElement(kNsStyle, tag.mid(colon + 1));
      QStringList tabs;
      for (int i = 1; i < parts.size(); ++i) {
        if (parts[i] == QLatin1String("tabs=")) {
          tabs = parts.mid(i + 1);
          break;
        }
        const int eq = parts[i].indexOf(QLatin1Char('='));
        const QString attr = parts[i].left(eq), value = parts[i].mid(eq + 1);
        const int c2 = attr.indexOf(QLatin1Char(':'));
        const QString prefix = attr.left(c2), local = attr.mid(c2 + 1);
        const QString ns = prefix == QLatin1String("fo") ? kNsFo : prefix == QLatin1String("table") ? kNsTable : kNsStyle;
        w.writeAttribute(ns, local, value);
      }
      if (!tabs.isEmpty()) raw_(w, QStringLiteral("tabs") + QChar(0x1f) + tabs.join(QChar(0x1f)));
      w.writeEndElement();
    }
  }
  struct S { QString name, family, parent, props; };
  QString prefix_;
  QHash<QString, QString> names_;
  QList<S> order_;
};

constexpr QChar kSep = QChar(0x1f);

class TOdtWriter {
 public:
  explicit TOdtWriter(const TRichDocument& doc) : doc_(doc) {}

  QList<zip::TEntry> Entries(bool asTemplate) {
    QList<zip::TEntry> entries;
    const QString mime = asTemplate ? QStringLiteral("application/vnd.oasis.opendocument.text-template")
                                    : QStringLiteral("application/vnd.oasis.opendocument.text");
    entries.append({QStringLiteral("mimetype"), mime.toLatin1(), true});
    entries.append({QStringLiteral("content.xml"), Content(), false});
    entries.append({QStringLiteral("styles.xml"), Styles(), false});
    entries.append({QStringLiteral("meta.xml"), Meta(), false});
    for (auto it = usedImages_.constBegin(); it != usedImages_.constEnd(); ++it)
      entries.append({it.value(), doc_.Image(it.key())->EncodedBytes(), false});
    entries.append({QStringLiteral("META-INF/manifest.xml"), Manifest(mime), false});
    return entries;
  }

 private:
  static void Namespaces(QXmlStreamWriter& w) {
    w.writeNamespace(kNsOffice, QStringLiteral("office"));
    w.writeNamespace(kNsStyle, QStringLiteral("style"));
    w.writeNamespace(kNsText, QStringLiteral("text"));
    w.writeNamespace(kNsTable, QStringLiteral("table"));
    w.writeNamespace(kNsFo, QStringLiteral("fo"));
    w.writeNamespace(kNsSvg, QStringLiteral("svg"));
    w.writeNamespace(kNsDraw, QStringLiteral("draw"));
    w.writeNamespace(kNsXlink, QStringLiteral("xlink"));
    w.writeNamespace(kNsMeta, QStringLiteral("meta"));
    w.writeNamespace(kNsKal, QStringLiteral("kal"));
  }

  QString TextProps(const QTextCharFormat& f, bool mark) {
    QString p = QStringLiteral("style:text-properties");
    const QString family = f.fontFamilies().toStringList().value(0);
    if (!family.isEmpty()) { p += kSep + QStringLiteral("style:font-name=") + family; fonts_.insert(family); }
    if (f.fontPointSize() > 0) p += kSep + QStringLiteral("fo:font-size=") + Pt(f.fontPointSize());
    if (f.fontWeight() >= QFont::DemiBold) p += kSep + QStringLiteral("fo:font-weight=bold");
    if (f.fontItalic()) p += kSep + QStringLiteral("fo:font-style=italic");
    if (f.fontUnderline()) p += kSep + QStringLiteral("style:text-underline-style=solid");
    if (f.fontStrikeOut()) p += kSep + QStringLiteral("style:text-line-through-style=solid");
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) p += kSep + QStringLiteral("style:text-position=super 58%");
    else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) p += kSep + QStringLiteral("style:text-position=sub 58%");
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
      p += kSep + QStringLiteral("fo:color=") + f.foreground().color().name();
    if (!mark && f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
      p += kSep + QStringLiteral("fo:background-color=") + f.background().color().name();
    return p;
  }

  QString ParaStyle(TStyles& styles, const QTextBlock& b) {
    const QTextBlockFormat f = b.blockFormat();
    QString p = QStringLiteral("style:paragraph-properties");
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter) p += kSep + QStringLiteral("fo:text-align=center");
    else if (a & Qt::AlignRight) p += kSep + QStringLiteral("fo:text-align=end");
    else if (a & Qt::AlignJustify) p += kSep + QStringLiteral("fo:text-align=justify");
    if (f.leftMargin() != 0) p += kSep + QStringLiteral("fo:margin-left=") + Pt(f.leftMargin());
    if (f.rightMargin() != 0) p += kSep + QStringLiteral("fo:margin-right=") + Pt(f.rightMargin());
    if (f.textIndent() != 0) p += kSep + QStringLiteral("fo:text-indent=") + Pt(f.textIndent());
    if (f.topMargin() != 0) p += kSep + QStringLiteral("fo:margin-top=") + Pt(f.topMargin());
    if (f.bottomMargin() != 0) p += kSep + QStringLiteral("fo:margin-bottom=") + Pt(f.bottomMargin());
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) p += kSep + QStringLiteral("fo:break-before=page");
    const QList<TTabStop> tabs = TabStops(f);
    if (!tabs.isEmpty()) {
      QString t = QStringLiteral("tabs=");
      for (const TTabStop& s : tabs) {
        const char* type = s.Kind == TTabKind::tkRight ? "right" : s.Kind == TTabKind::tkCenter ? "center" : s.Kind == TTabKind::tkDecimal ? "char" : "left";
        t += kSep + TwPt(s.PosTw) + QLatin1Char('|') + QLatin1String(type) + QLatin1Char('|') + doc_.DecimalTabChar +
             QLatin1Char('|') + (s.Kind == TTabKind::tkBarTab ? QStringLiteral("bar") : QString());
      }
      p += kSep + t;
    }
    const QString named = f.stringProperty(PropStyleName);
    const QString parent = named.isEmpty() ? QStringLiteral("Standard") : StyleId(named);
    if (!named.isEmpty()) namedStyles_.insert(named);
    return styles.Add(QStringLiteral("paragraph"), p + QLatin1Char(';') + TextProps(b.charFormat(), true), parent);
  }

  void WriteText(QXmlStreamWriter& w, const QString& text) {
    int spaces = 0;
    QString run;
    auto flushRun = [&] { if (!run.isEmpty()) w.writeCharacters(run); run.clear(); };
    auto flushSpaces = [&] {
      if (spaces == 0) return;
      // The first blank is text, further ones are <text:s>.
      run += QLatin1Char(' ');
      flushRun();
      if (spaces > 1) {
        w.writeStartElement(kNsText, QStringLiteral("s"));
        if (spaces > 2) w.writeAttribute(kNsText, QStringLiteral("c"), QString::number(spaces - 1));
        w.writeEndElement();
      }
      spaces = 0;
    };
    for (QChar c : text) {
      if (c == QLatin1Char(' ')) { ++spaces; continue; }
      flushSpaces();
      if (c == QLatin1Char('\t')) { flushRun(); w.writeEmptyElement(kNsText, QStringLiteral("tab")); }
      else if (c == QChar::LineSeparator) { flushRun(); w.writeEmptyElement(kNsText, QStringLiteral("line-break")); }
      else if (c == kBookmarkChar) continue;
      else if (c.unicode() < 0x20) continue;
      else run += c;
    }
    if (spaces == 1 && !run.isEmpty()) { run += QLatin1Char(' '); spaces = 0; }
    flushSpaces();
    flushRun();
  }

  void WriteBlock(QXmlStreamWriter& w, TStyles& styles, const QTextBlock& b) {
    w.writeStartElement(kNsText, QStringLiteral("p"));
    w.writeAttribute(kNsText, QStringLiteral("style-name"), ParaStyle(styles, b));
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      if (!fr.isValid()) continue;
      const QTextCharFormat cf = fr.charFormat();
      if (cf.isImageFormat()) {
        for (int i = 0; i < fr.length(); ++i) WriteImage(w, cf.toImageFormat());
        continue;
      }
      if (cf.isAnchor())
        for (const QString& n : cf.anchorNames()) {
          w.writeStartElement(kNsText, QStringLiteral("bookmark"));
          w.writeAttribute(kNsText, QStringLiteral("name"), n);
          w.writeEndElement();
        }
      QString text = fr.text();
      text.remove(kBookmarkChar);
      if (text.isEmpty()) continue;
      w.writeStartElement(kNsText, QStringLiteral("span"));
      w.writeAttribute(kNsText, QStringLiteral("style-name"), styles.Add(QStringLiteral("text"), TextProps(cf, false)));
      const auto field = static_cast<TFieldKind>(cf.intProperty(PropFieldKind));
      switch (field) {
        case TFieldKind::None: WriteText(w, text); break;
        case TFieldKind::PageRef:
          w.writeStartElement(kNsText, QStringLiteral("bookmark-ref"));
          w.writeAttribute(kNsText, QStringLiteral("reference-format"), QStringLiteral("page"));
          w.writeAttribute(kNsText, QStringLiteral("ref-name"), cf.stringProperty(PropFieldArg));
          w.writeCharacters(text);
          w.writeEndElement();
          break;
        case TFieldKind::NumPages:
          w.writeTextElement(kNsText, QStringLiteral("page-count"), text);
          break;
        case TFieldKind::Date: w.writeTextElement(kNsText, QStringLiteral("date"), text); break;
        case TFieldKind::Time: w.writeTextElement(kNsText, QStringLiteral("time"), text); break;
        default:
          w.writeStartElement(kNsText, QStringLiteral("page-number"));
          w.writeAttribute(kNsText, QStringLiteral("select-page"),
                           field == TFieldKind::NextPage ? QStringLiteral("next") : field == TFieldKind::PrevPage ? QStringLiteral("previous") : QStringLiteral("current"));
          w.writeCharacters(text);
          w.writeEndElement();
          break;
      }
      w.writeEndElement();
    }
    w.writeEndElement();
  }

  void WriteImage(QXmlStreamWriter& w, const QTextImageFormat& f) {
    const TImageData* img = doc_.Image(f.name());
    if (!img) return;
    QString path = usedImages_.value(f.name());
    if (path.isEmpty()) {
      const QString ext = img->Format == QLatin1String("jpeg") ? QStringLiteral("jpg") : img->Format;
      path = QStringLiteral("Pictures/") + f.name() + QLatin1Char('.') + ext;
      usedImages_.insert(f.name(), path);
    }
    w.writeStartElement(kNsDraw, QStringLiteral("frame"));
    w.writeAttribute(kNsDraw, QStringLiteral("name"), f.name());
    w.writeAttribute(kNsText, QStringLiteral("anchor-type"), QStringLiteral("as-char"));
    if (const TImagePosition pos = ImagePosition(f); pos != TImagePosition::AsCharacter)
      w.writeAttribute(kNsKal, QStringLiteral("position"), QString::number(int(pos)));
    w.writeAttribute(kNsSvg, QStringLiteral("width"), Pt(TwToPt(LayoutToTw(f.width()))));
    w.writeAttribute(kNsSvg, QStringLiteral("height"), Pt(TwToPt(LayoutToTw(f.height()))));
    w.writeStartElement(kNsDraw, QStringLiteral("image"));
    w.writeAttribute(kNsXlink, QStringLiteral("href"), path);
    w.writeAttribute(kNsXlink, QStringLiteral("type"), QStringLiteral("simple"));
    w.writeAttribute(kNsXlink, QStringLiteral("show"), QStringLiteral("embed"));
    w.writeAttribute(kNsXlink, QStringLiteral("actuate"), QStringLiteral("onLoad"));
    w.writeEndElement();
    w.writeEndElement();
  }

  static QString Border(double w, QTextFrameFormat::BorderStyle style, const QBrush& brush) {
    if (w <= 0 || style == QTextFrameFormat::BorderStyle_None) return QStringLiteral("none");
    return Pt(w) + QStringLiteral(" solid ") + (brush.style() != Qt::NoBrush ? brush.color().name() : QStringLiteral("#000000"));
  }

  void WriteTable(QXmlStreamWriter& w, TStyles& styles, QTextTable* t) {
    const QTextTableFormat tf = t->format();
    const int cols = t->columns();
    const int contentTw = doc_.Page.ContentWidthTw();
    QList<int> widths;
    int total = 0;
    const QList<QTextLength> lengths = tf.columnWidthConstraints();
    for (int c = 0; c < cols; ++c) {
      int wtw = contentTw / std::max(1, cols);
      if (c < lengths.size()) {
        if (lengths[c].type() == QTextLength::FixedLength) wtw = LayoutToTw(lengths[c].rawValue());
        else if (lengths[c].type() == QTextLength::PercentageLength) wtw = qRound(contentTw * lengths[c].rawValue() / 100.0);
      }
      widths.append(wtw);
      total += wtw;
    }
    QString tp = QStringLiteral("style:table-properties") + kSep + QStringLiteral("style:width=") + TwPt(total) + kSep +
                 QStringLiteral("table:align=left");
    if (tf.boolProperty(PropKeepTogether)) tp += kSep + QStringLiteral("style:may-break-between-rows=false");
    if (tf.hasProperty(QTextFormat::BackgroundBrush) && tf.background().style() != Qt::NoBrush)
      tp += kSep + QStringLiteral("fo:background-color=") + tf.background().color().name();
    w.writeStartElement(kNsTable, QStringLiteral("table"));
    QString name = TableName(t);
    if (name.isEmpty()) name = QStringLiteral("Tabelle%1").arg(++tableCount_);
    w.writeAttribute(kNsTable, QStringLiteral("name"), name);
    w.writeAttribute(kNsTable, QStringLiteral("style-name"), styles.Add(QStringLiteral("table"), tp));
    for (int c = 0; c < cols; ++c) {
      w.writeStartElement(kNsTable, QStringLiteral("table-column"));
      w.writeAttribute(kNsTable, QStringLiteral("style-name"),
                       styles.Add(QStringLiteral("table-column"), QStringLiteral("style:table-column-properties") + kSep +
                                                                       QStringLiteral("style:column-width=") + TwPt(widths[c])));
      w.writeEndElement();
    }
    for (int r = 0; r < t->rows(); ++r) {
      w.writeStartElement(kNsTable, QStringLiteral("table-row"));
      for (int c = 0; c < cols; ++c) {
        const QTextTableCell cell = t->cellAt(r, c);
        if (cell.row() != r || cell.column() != c) {
          w.writeEmptyElement(kNsTable, QStringLiteral("covered-table-cell"));
          continue;
        }
        const QTextTableCellFormat f = cell.format().toTableCellFormat();
        QString cp = QStringLiteral("style:table-cell-properties") + kSep + QStringLiteral("fo:padding=1.40pt") + kSep +
                     QStringLiteral("fo:border-top=") + Border(f.topBorder(), f.topBorderStyle(), f.topBorderBrush()) + kSep +
                     QStringLiteral("fo:border-bottom=") + Border(f.bottomBorder(), f.bottomBorderStyle(), f.bottomBorderBrush()) + kSep +
                     QStringLiteral("fo:border-left=") + Border(f.leftBorder(), f.leftBorderStyle(), f.leftBorderBrush()) + kSep +
                     QStringLiteral("fo:border-right=") + Border(f.rightBorder(), f.rightBorderStyle(), f.rightBorderBrush());
        if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
          cp += kSep + QStringLiteral("fo:background-color=") + f.background().color().name();
        w.writeStartElement(kNsTable, QStringLiteral("table-cell"));
        w.writeAttribute(kNsTable, QStringLiteral("style-name"), styles.Add(QStringLiteral("table-cell"), cp));
        if (cell.columnSpan() > 1) w.writeAttribute(kNsTable, QStringLiteral("number-columns-spanned"), QString::number(cell.columnSpan()));
        if (cell.rowSpan() > 1) w.writeAttribute(kNsTable, QStringLiteral("number-rows-spanned"), QString::number(cell.rowSpan()));
        w.writeAttribute(kNsOffice, QStringLiteral("value-type"), QStringLiteral("string"));
        for (auto it = cell.begin(); !it.atEnd(); ++it) {
          if (auto* nested = qobject_cast<QTextTable*>(it.currentFrame())) WriteTable(w, styles, nested);
          else if (!it.currentFrame()) WriteBlock(w, styles, it.currentBlock());
        }
        w.writeEndElement();
      }
      w.writeEndElement();
    }
    w.writeEndElement();
  }

  void WriteFrame(QXmlStreamWriter& w, TStyles& styles, QTextFrame* frame) {
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
      if (auto* t = qobject_cast<QTextTable*>(it.currentFrame())) WriteTable(w, styles, t);
      else if (it.currentFrame()) WriteFrame(w, styles, it.currentFrame());
      else WriteBlock(w, styles, it.currentBlock());
    }
  }

  QByteArray Part(QTextDocument* doc, TStyles& styles) {
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    QXmlStreamWriter w(&buf);
    // Elements are written inside a wrapper carrying the namespaces, whose tags are cut off.
    w.writeStartDocument();
    w.writeStartElement(kNsOffice, QStringLiteral("wrapper"));
    Namespaces(w);
    w.writeCharacters(QString());
    const qint64 start = buf.pos();
    WriteFrame(w, styles, doc->rootFrame());
    w.writeCharacters(QString());
    const qint64 end = buf.pos();
    w.writeEndElement();
    w.writeEndDocument();
    return buf.data().mid(start, end - start);
  }

  void FontDecls(QXmlStreamWriter& w) {
    w.writeStartElement(kNsOffice, QStringLiteral("font-face-decls"));
    QSet<QString> all = fonts_;
    all.insert(doc_.DefaultFontName);
    for (const QString& f : all) {
      w.writeStartElement(kNsStyle, QStringLiteral("font-face"));
      w.writeAttribute(kNsStyle, QStringLiteral("name"), f);
      w.writeAttribute(kNsSvg, QStringLiteral("font-family"), f);
      w.writeEndElement();
    }
    w.writeEndElement();
  }

  QByteArray Content() {
    TStyles styles(QString{});
    const QByteArray body = Part(doc_.Body(), styles);
    QBuffer xml;
    xml.open(QIODevice::WriteOnly);
    QXmlStreamWriter w(&xml);
    w.writeStartDocument();
    w.writeStartElement(kNsOffice, QStringLiteral("document-content"));
    Namespaces(w);
    w.writeAttribute(kNsOffice, QStringLiteral("version"), QStringLiteral("1.2"));
    FontDecls(w);
    w.writeStartElement(kNsOffice, QStringLiteral("automatic-styles"));
    styles.WriteAll(w);
    w.writeEndElement();
    w.writeStartElement(kNsOffice, QStringLiteral("body"));
    w.writeStartElement(kNsOffice, QStringLiteral("text"));
    w.writeCharacters(QString());
    xml.write(body);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return xml.data();
  }

  void NamedStyle(QXmlStreamWriter& w, const QString& display, bool heading) {
    w.writeStartElement(kNsStyle, QStringLiteral("style"));
    w.writeAttribute(kNsStyle, QStringLiteral("name"), StyleId(display));
    w.writeAttribute(kNsStyle, QStringLiteral("display-name"), display);
    w.writeAttribute(kNsStyle, QStringLiteral("family"), QStringLiteral("paragraph"));
    if (display != QLatin1String("Standard")) w.writeAttribute(kNsStyle, QStringLiteral("parent-style-name"), QStringLiteral("Standard"));
    w.writeStartElement(kNsStyle, QStringLiteral("text-properties"));
    w.writeAttribute(kNsStyle, QStringLiteral("font-name"), doc_.DefaultFontName);
    if (heading) {
      const bool first = display == QLatin1String("Heading 1");
      w.writeAttribute(kNsFo, QStringLiteral("font-size"), first ? QStringLiteral("14pt") : QStringLiteral("11pt"));
      w.writeAttribute(kNsFo, QStringLiteral("font-weight"), QStringLiteral("bold"));
    } else {
      w.writeAttribute(kNsFo, QStringLiteral("font-size"), Pt(doc_.DefaultFontSize));
    }
    w.writeEndElement();
    w.writeEndElement();
  }

  QByteArray Styles() {
    TStyles styles(QStringLiteral("M"));
    const QByteArray header = doc_.Header()->isEmpty() ? QByteArray() : Part(doc_.Header(), styles);
    const QByteArray footer = doc_.Footer()->isEmpty() ? QByteArray() : Part(doc_.Footer(), styles);
    QBuffer xml;
    xml.open(QIODevice::WriteOnly);
    QXmlStreamWriter w(&xml);
    w.writeStartDocument();
    w.writeStartElement(kNsOffice, QStringLiteral("document-styles"));
    Namespaces(w);
    w.writeAttribute(kNsOffice, QStringLiteral("version"), QStringLiteral("1.2"));
    FontDecls(w);
    w.writeStartElement(kNsOffice, QStringLiteral("styles"));
    NamedStyle(w, QStringLiteral("Standard"), false);
    QSet<QString> named = namedStyles_;
    named.insert(QStringLiteral("Heading 1"));
    named.insert(QStringLiteral("Heading 2"));
    named.remove(QStringLiteral("Standard"));
    for (const QString& n : named) NamedStyle(w, n, n.startsWith(QLatin1String("Heading")));
    w.writeEndElement();
    w.writeStartElement(kNsOffice, QStringLiteral("automatic-styles"));
    const TPageSetup& p = doc_.Page;
    w.writeStartElement(kNsStyle, QStringLiteral("page-layout"));
    w.writeAttribute(kNsStyle, QStringLiteral("name"), QStringLiteral("pm1"));
    w.writeStartElement(kNsStyle, QStringLiteral("page-layout-properties"));
    w.writeAttribute(kNsFo, QStringLiteral("page-width"), TwPt(p.WidthTw));
    w.writeAttribute(kNsFo, QStringLiteral("page-height"), TwPt(p.HeightTw));
    w.writeAttribute(kNsFo, QStringLiteral("margin-left"), TwPt(p.LeftTw));
    w.writeAttribute(kNsFo, QStringLiteral("margin-right"), TwPt(p.RightTw));
    w.writeAttribute(kNsFo, QStringLiteral("margin-top"), TwPt(p.HeaderTw));
    w.writeAttribute(kNsFo, QStringLiteral("margin-bottom"), TwPt(p.FooterTw));
    w.writeAttribute(kNsKal, QStringLiteral("body-top"), TwPt(p.TopTw));
    w.writeAttribute(kNsKal, QStringLiteral("body-bottom"), TwPt(p.BottomTw));
    w.writeEndElement();
    // Header and footer sit in the margins; their height is the distance to the body.
    for (const char* which : {"header-style", "footer-style"}) {
      w.writeStartElement(kNsStyle, QString::fromLatin1(which));
      w.writeStartElement(kNsStyle, QStringLiteral("header-footer-properties"));
      const bool isHeader = which[0] == 'h';
      const int h = isHeader ? p.TopTw - p.HeaderTw : p.BottomTw - p.FooterTw;
      w.writeAttribute(kNsFo, QStringLiteral("min-height"), TwPt(std::max(0, h)));
      w.writeEndElement();
      w.writeEndElement();
    }
    w.writeEndElement();
    styles.WriteAll(w);
    w.writeEndElement();
    w.writeStartElement(kNsOffice, QStringLiteral("master-styles"));
    w.writeStartElement(kNsStyle, QStringLiteral("master-page"));
    w.writeAttribute(kNsStyle, QStringLiteral("name"), QStringLiteral("Standard"));
    w.writeAttribute(kNsStyle, QStringLiteral("page-layout-name"), QStringLiteral("pm1"));
    if (!header.isEmpty()) {
      w.writeStartElement(kNsStyle, QStringLiteral("header"));
      w.writeCharacters(QString());
      xml.write(header);
      w.writeEndElement();
    }
    if (!footer.isEmpty()) {
      w.writeStartElement(kNsStyle, QStringLiteral("footer"));
      w.writeCharacters(QString());
      xml.write(footer);
      w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return xml.data();
  }

  QByteArray Meta() {
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument();
    w.writeStartElement(kNsOffice, QStringLiteral("document-meta"));
    Namespaces(w);
    w.writeAttribute(kNsOffice, QStringLiteral("version"), QStringLiteral("1.2"));
    w.writeStartElement(kNsOffice, QStringLiteral("meta"));
    for (auto it = doc_.Variables.constBegin(); it != doc_.Variables.constEnd(); ++it) {
      w.writeStartElement(kNsMeta, QStringLiteral("user-defined"));
      w.writeAttribute(kNsMeta, QStringLiteral("name"), it.key());
      w.writeCharacters(it.value());
      w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
  }

  QByteArray Manifest(const QString& mime) {
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    const QString ns = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
    w.writeStartDocument();
    w.writeNamespace(ns, QStringLiteral("manifest"));
    w.writeStartElement(ns, QStringLiteral("manifest"));
    w.writeAttribute(ns, QStringLiteral("version"), QStringLiteral("1.2"));
    auto entry = [&](const QString& path, const QString& type) {
      w.writeStartElement(ns, QStringLiteral("file-entry"));
      w.writeAttribute(ns, QStringLiteral("full-path"), path);
      w.writeAttribute(ns, QStringLiteral("media-type"), type);
      w.writeEndElement();
    };
    entry(QStringLiteral("/"), mime);
    for (const char* f : {"content.xml", "styles.xml", "meta.xml"}) entry(QString::fromLatin1(f), QStringLiteral("text/xml"));
    for (auto it = usedImages_.constBegin(); it != usedImages_.constEnd(); ++it) {
      const QString fmt = doc_.Image(it.key())->Format;
      entry(it.value(), fmt == QLatin1String("svg") ? QStringLiteral("image/svg+xml") : QStringLiteral("image/") + fmt);
    }
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
  }

  const TRichDocument& doc_;
  QSet<QString> fonts_;
  QSet<QString> namedStyles_;
  QMap<QString, QString> usedImages_;
  int tableCount_ = 0;
};

}  // namespace

QByteArray WriteOdt(const TRichDocument& doc, bool asTemplate) {
  TOdtWriter w(doc);
  return zip::Write(w.Entries(asTemplate));
}

void SaveOdtFile(const TRichDocument& doc, const QString& path, bool asTemplate) {
  QString reason;
  if (!fileio::WriteFileSafely(path, WriteOdt(doc, asTemplate), &reason))
    throw std::runtime_error(("Die Datei kann nicht geschrieben werden: " + path + " (" + reason + ")").toStdString());
}

}  // namespace richtext
