#pragma once
// One form docked at a time in a page control (as a page of its own) or in a panel
// (filling it): docking the next frees the one before first, the dock never holds a
// dangling pointer, and a docked form that goes by itself (it closed and was freed,
// or something else freed it) takes its page with it.
#include <QObject>
#include <QPointer>

class PageControl;
class QWidget;
class TfrmBase;

class FormDock : public QObject {
public:
    // Forms become pages of `pages`; when the docked form goes, `homePage` (an index)
    // is shown again.
    explicit FormDock(PageControl* pages, int homePage = 0);
    // Forms fill `panel`.
    explicit FormDock(QWidget* panel);
    // Frees the docked form.
    ~FormDock() override;

    // Frees the form docked now, then docks AForm, makes it current and shows it.
    // Docking the form docked now does nothing.
    void dock(TfrmBase* AForm);
    // Frees the docked form, if any.
    void release();
    // Lets go of the docked form without freeing it, for a form that is closing and
    // frees itself: it leaves its page and is no longer the dock's.
    void forget();
    // The form docked now, nullptr when none.
    TfrmBase* form() const { return FForm.data(); }

private:
    // The docked form out of the dock and its page, hidden; nullptr when none.
    TfrmBase* takeOut();
    void formGone();
    // The page control, while it is one: a control being destroyed is none any more.
    PageControl* pages() const;

    QPointer<QWidget> FPages;
    QPointer<QWidget> FPanel;
    int FHomePage = 0;
    QPointer<TfrmBase> FForm;
    QMetaObject::Connection FGone;
};
