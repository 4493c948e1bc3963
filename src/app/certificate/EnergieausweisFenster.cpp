#include "app/certificate/EnergieausweisFenster.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QVBoxLayout>

#include "app/Main.h"
#include "app/certificate/CertificateWriters.h"
#include "app/editor/Editor.h"
#include "app/report/AusgabeBefehle.h"
#include "app/project/Projekt.h"
#include "app/project/ProjektAuswertungen.h"
#include "app/settings/Einstellungen.h"
#include "app/threads/ETRArrays.h"
#include "calc/economics/VerbrauchRechnung.h"
#include "canvas/PageOutput.h"
#include "certificate/CertificateArchive.h"
#include "certificate/CertificateRun.h"
#include "certificate/Recommendations.h"
#include "components/library/Datenmodul.h"
#include "memtable/MemTable.h"
#include "shared/AppFolders.h"
#include "shared/Exceptions.h"
#include "shared/Paths.h"

using namespace certificate;

namespace {

// A page drawn to the widget's width.
class TPageView : public QWidget {
public:
  TPageView(const canvas::TPageCanvas& page, QWidget* parent) : QWidget(parent), page_(page) {
    setMinimumWidth(400);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int w) const override { return int(w * page_.Height() / page_.Width()); }
  QSize sizeHint() const override { return {700, heightForWidth(700)}; }

protected:
  void resizeEvent(QResizeEvent*) override { setFixedHeight(heightForWidth(width())); }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    page_.Render(p, QRectF(rect()));
  }

private:
  const canvas::TPageCanvas& page_;
};

}  // namespace

TCertificateContext CertificateContextOf(TfrmProjekt& w, int varNr) {
  TProjektZustand& z = w.Zustand();
  TCertificateContext c;
  c.Tables = &z.PTabellen;
  c.Stores = &w.Stores();
  c.V = varNr;
  c.PrjMode = z.PrjMode();
  c.Modus = z.Daten.Modus;
  c.Optionen = z.Daten.Optionen;
  TVerbrauchRechnung& v = w.Auswertungen().Verbrauch();
  c.EVFaktor = v.EVFaktor;
  c.EVerbrauch = &v.EVerbrauch;
  c.ESVerbrauch = &v.ESVerbrauch;
  const TProjektBild& bild = z.Daten.Bilder[0];
  if (!bild.Bitmap.isNull()) c.Photo = bild.Bitmap;
  else if (!bild.Jpeg.isEmpty()) c.Photo.loadFromData(bild.Jpeg, "JPG");
  for (int k = 0; k < kETRCount; ++k) c.CarrierNames << ETRName[size_t(k)];
  if (frmEinstellungen) {
    const TEinstellungen& e = *frmEinstellungen;
    c.Issuer = TIssuer{e.Str(eixEAWSign),          e.Str(eixEAWLogo),        e.Str(eixAusstellerVorname),
                       e.Str(eixAusstellerName),   e.Str(eixAusstellerBeruf), e.Str(eixAusstellerFirma),
                       e.Str(eixAusstellerStrasse), e.Str(eixAusstellerPLZ), e.Str(eixAusstellerOrt)};
  }
  // The recommendation lines of the sheet "Modernisierungstipps" and its recommended variants.
  c.Recommendations = RecommendationLines(z.PTabellen.ProjektTabelle, z.PTabellen.VariantenTabelle, w.Stores().OekoDaten,
                                          [&z](const QString& name) {
                                            try {
                                              return z.VNrOf(name);
                                            } catch (const std::exception&) {
                                              return -1;
                                            }
                                          });
  if (Data) {
    TMemTable* types = &Data->NWGTypTabelleGEG;
    c.CategoryName = [types](const QString& id) {
      if (!types->Active() || !types->FindField(QStringLiteral("ID"))) return QString();
      const QVariant v = types->Lookup(QStringLiteral("ID"), {id}, QStringLiteral("Bezeichnung"));
      return v.isValid() ? v.toString() : QString();
    };
  }
  c.Resource = [](const QString& relative) { return ResourceFile(relative); };
  return c;
}

TfrmEAW::TfrmEAW(TfrmProjekt& w) : QDialog(&w), w_(w) {
  setObjectName(QStringLiteral("frmEAW"));
  setWindowTitle(QStringLiteral("Energieausweis"));
  // At most as large as the screen leaves room for (with a margin for the window frame): the
  // pages scroll, the window's edge and its scroll bar stay in sight on a 1360 x 850 screen.
  const QRect room = screen() ? screen()->availableGeometry() : QRect();
  resize(room.isValid() ? std::min(820, room.width() - 20) : 820, room.isValid() ? std::min(900, room.height() - 60) : 900);
  auto* l = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  draft_ = new QCheckBox(QStringLiteral("Vorabzug"), this);
  draft_->setObjectName(QStringLiteral("cbVorabzug"));
  auto* create = new QPushButton(QStringLiteral("Energieausweis erstellen"), this);
  create->setObjectName(QStringLiteral("btnCreateEAW"));
  auto* print = new QPushButton(QStringLiteral("Drucken..."), this);
  print->setObjectName(QStringLiteral("btnPrintEAW"));
  auto* pdf = new QPushButton(QStringLiteral("Als PDF speichern..."), this);
  pdf->setObjectName(QStringLiteral("btnPDFEAW"));
  top->addWidget(draft_);
  top->addWidget(create);
  top->addStretch();
  auto* archiv = new QPushButton(QStringLiteral("Im Projekt archivieren"), this);
  archiv->setObjectName(QStringLiteral("btnArchivEAW"));
  archiv->setToolTip(QStringLiteral("Speichert den Energieausweis (PDF und Dokument) im Projekt; \"Archiv Energieausweise...\" zeigt ihn."));
  archiv_ = archiv;
  top->addWidget(print);
  top->addWidget(pdf);
  top->addWidget(archiv);
  l->addLayout(top);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("lblEAWStatus"));
  l->addWidget(status_);
  scroll_ = new QScrollArea(this);
  scroll_->setWidgetResizable(true);
  scroll_->setBackgroundRole(QPalette::Dark);
  l->addWidget(scroll_, 1);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  l->addWidget(box);
  connect(create, &QPushButton::clicked, this, [this] { CreateEAWClick(); });
  connect(print, &QPushButton::clicked, this, &TfrmEAW::PrintClick);
  connect(pdf, &QPushButton::clicked, this, &TfrmEAW::SavePdfClick);
  connect(archiv, &QPushButton::clicked, this, [this] { ArchivierenClick(); });
  archiv->setEnabled(false);
  ShowError = [this](const QString& text) { QMessageBox::critical(this, QStringLiteral("Fehler"), text); };
}

TfrmEAW::~TfrmEAW() = default;

bool TfrmEAW::CreateEAWClick() {
  pages_.clear();
  document_.clear();
  archiv_->setEnabled(false);
  ShowPages();
  // The certificate is a report run of its own: the report window recalculates the variant when
  // it is not current and writes the pages into the certificate document in the temporary
  // folder; this window shows, prints and saves the very pages of that document.
  std::vector<std::unique_ptr<canvas::TPageCanvas>> drawn;
  try {
    TCertificatePageScope scope([&drawn](std::unique_ptr<canvas::TPageCanvas> page) { drawn.push_back(std::move(page)); });
    document_ = CreateAusgabe(w_, QStringLiteral("Energieausweis von "), amEnergieausweis14, QStringLiteral("Energieausweis"), -1,
                              draft_->isChecked());
  } catch (const std::exception& e) {
    status_->clear();
    ShowError(ExceptionText(e));
    return false;
  }
  if (document_.isEmpty()) {  // the run was ended early
    status_->clear();
    return false;
  }
  pages_ = std::move(drawn);
  draftShown_ = draft_->isChecked();
  archiv_->setEnabled(!draftShown_ && !pages_.empty());
  status_->setText(QStringLiteral("%1 Seiten").arg(pages_.size()));
  ShowPages();
  return true;
}

void TfrmEAW::ShowPages() {
  auto* host = new QWidget;
  auto* l = new QVBoxLayout(host);
  l->setSpacing(12);
  for (const auto& p : pages_) l->addWidget(new TPageView(*p, host));
  l->addStretch();
  scroll_->setWidget(host);
}

bool TfrmEAW::SavePdf(const QString& file, QString* error) const {
  QList<const canvas::TPageCanvas*> list;
  for (const auto& p : pages_) list << p.get();
  const QString author = frmEinstellungen ? frmEinstellungen->Str(eixPDFAuthor) : QString();
  return canvas::WritePagesPdf(file, list, error, QStringLiteral("Energieausweis"), author);
}

void TfrmEAW::SavePdfClick() {
  if (pages_.empty()) return;
  const QString filter = QStringLiteral("PDF-Datei (*.pdf)");
  // A name typed without an extension gets ".pdf", so that the file opens as a PDF.
  const QString typed = AskPdfFileName ? AskPdfFileName()
                                       : QFileDialog::getSaveFileName(this, QStringLiteral("Energieausweis speichern"), w_.DialogFolder(), filter);
  const QString name = SaveNameWithSuffix(this, typed, filter);
  if (name.isEmpty()) return;
  QString error;
  if (!SavePdf(name, &error)) ShowError(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2").arg(name, error));
}

bool TfrmEAW::ArchivierenClick() {
  // A draft is no issued certificate: it is not archived.
  if (pages_.empty() || draftShown_) return false;
  TProjektZustand& z = w_.Zustand();
  const QString pdf = JoinPath(AppFolders().TempDir, QStringLiteral("Energieausweis-Archiv.pdf"));
  QString error;
  QFile file(pdf);
  if (!SavePdf(pdf, &error) || !file.open(QIODevice::ReadOnly)) {
    ShowError(QStringLiteral("Der Energieausweis kann nicht archiviert werden: %1").arg(error));
    return false;
  }
  TArchiveEntry e;
  e.ArchivPDF = file.readAll();
  file.close();
  QFile::remove(pdf);
  QFile rtf(document_);
  if (!document_.isEmpty() && rtf.open(QIODevice::ReadOnly)) e.ArchivRTF = QString::fromLatin1(rtf.readAll());
  e.Time = QDateTime::currentDateTime();
  e.Variante = z.AktiveVariante();
  const TMemTable& p = z.PTabellen.ProjektTabelle;
  const TMemField* reg = p.Active() && !p.IsEmpty() ? p.FindField(QStringLiteral("RegNr")) : nullptr;
  e.RegNr = reg ? reg->AsString() : QString();
  w_.PostAllTables();
  AddArchiveEntry(z.PTabellen.EAWArchivTabelle, e);
  w_.SetModified(true);
  status_->setText(QStringLiteral("Der Energieausweis wurde im Projekt archiviert."));
  return true;
}

void TfrmEAW::PrintClick() {
  if (pages_.empty()) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Energieausweis"));
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  QPainter painter(&printer);
  for (size_t i = 0; i < pages_.size(); ++i) {
    if (i > 0) printer.newPage();
    // Each page keeps its size in millimetres, placed at the top left of the printable area.
    const QRectF paper = printer.pageRect(QPrinter::DevicePixel);
    const double dpmm = printer.resolution() / 25.4;
    QRectF target(0, 0, pages_[i]->Width() * dpmm, pages_[i]->Height() * dpmm);
    if (target.width() > paper.width() || target.height() > paper.height()) {
      const double s = std::min(paper.width() / target.width(), paper.height() / target.height());
      target.setSize(target.size() * s);
    }
    pages_[i]->Render(painter, target);
  }
}

void ShowEnergieausweis(TfrmProjekt& w) {
  auto* dlg = w.findChild<TfrmEAW*>(QStringLiteral("frmEAW"));
  if (!dlg) {
    dlg = new TfrmEAW(w);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
  }
  dlg->show();
  dlg->raise();
  dlg->CreateEAWClick();
}
