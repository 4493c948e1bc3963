#pragma once
// The bar of an indicator panel: a value from 0 to a maximum with an overload part above the
// limit, painted green to money green and, above the overload value, light red to red; a bar
// without a requirement to judge against is painted grey.

#include <QWidget>

class TScaleBarWidget : public QWidget {
  Q_OBJECT
public:
  explicit TScaleBarWidget(QWidget* parent = nullptr);

  void SetRange(int maximum, int position, int overload);
  void SetText(const QString& text);
  void SetOverloadShown(bool on);
  // Red instead of green for the normal part (the renewable-energy bar below its obligation).
  void SetRedBase(bool on);
  // Grey, neither green nor red: the value is shown without a verdict.
  void SetNeutral(bool on);

  int Maximum() const { return max_; }
  int Position() const { return pos_; }
  int OverloadValue() const { return overload_; }
  bool OverloadShown() const { return overloadShown_; }
  bool RedBase() const { return redBase_; }
  bool Neutral() const { return neutral_; }
  QString Text() const { return text_; }

protected:
  void paintEvent(QPaintEvent*) override;

private:
  int max_ = 100, pos_ = 0, overload_ = 100;
  bool overloadShown_ = false, redBase_ = false, neutral_ = false;
  QString text_;
};

// The limit marker: a small triangle pointing at the bar.
class TMarkerWidget : public QWidget {
  Q_OBJECT
public:
  TMarkerWidget(bool pointsDown, QWidget* parent = nullptr);

protected:
  void paintEvent(QPaintEvent*) override;

private:
  bool down_;
};
