#pragma once
// "Karte der Regionalfaktoren (Stand 2026)": the delivered map of regional price factors, as an
// overview fitted to the window or at full size to be dragged around, and printed.

#include <QDialog>
#include <QPoint>
#include <QPixmap>

class QLabel;
class QPushButton;
class QScrollArea;

class TfrmKarte2 : public QDialog {
  Q_OBJECT
public:
  // `file`: the map picture (the resource folder's "BMP/regionalfaktoren.png").
  TfrmKarte2(QWidget* parent, const QString& file);

  void SetDetail(bool detail);
  bool Detail() const { return detail_; }
  bool HasPicture() const { return !picture_.isNull(); }
  void Drucken();
  QScrollArea* Box() const { return box_; }

  bool FPanning = false;
  QPoint FScrollPos, FMousePos;

protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

private:
  void ShowPicture();
  QPixmap picture_;
  QScrollArea* box_ = nullptr;
  QLabel* image_ = nullptr;
  QPushButton* btnDetail_ = nullptr;
  QPushButton* btnUebersicht_ = nullptr;
  bool detail_ = false;
};

// Where the map picture lies in a resource folder.
QString KarteRegionalfaktorenDatei(const QString& resPath);
