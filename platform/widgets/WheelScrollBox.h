#pragma once
// A scroll box for long pages of editors: the mouse wheel anywhere over it scrolls the
// page, also over a spin box, a combo box or a date editor inside it, whose value the
// wheel then leaves alone (a page scrolled past an editor never changes what it holds).
// A list or grid inside it that can scroll itself keeps the wheel while it can.
//
//   auto* box = new WheelScrollBox(tsExamen, "ScrollBox7");
//   box->setWheelStep(WheelScrollBox::WheelStep::TenthOfDelta);  // 12 pixels a notch
//   box->setWidget(pagina);
#include <QScrollArea>

class WheelScrollBox : public QScrollArea {
    Q_OBJECT
public:
    enum class WheelStep {
        // As any scroll area: the scroll bar's own steps.
        Standard,
        // The position moves by the wheel's delta divided by 10 (a notch of 120: 12 pixels).
        TenthOfDelta,
        // Each notch moves by the scroll bar's single step plus 10 pixels.
        IncrementPlus10,
    };

    explicit WheelScrollBox(QWidget* parent = nullptr, const QString& name = {});
    void setWheelStep(WheelStep step) { m_step = step; }
    WheelStep wheelStep() const { return m_step; }
    // Scrolls as one wheel turn of `delta` (120 a notch, positive away from the user).
    void scrollByWheel(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* e) override;
    void childEvent(QChildEvent* e) override;

private:
    // Watches a widget and everything that comes inside it.
    void watch(QObject* o);
    WheelStep m_step = WheelStep::TenthOfDelta;
};
