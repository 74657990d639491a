#pragma once
// What the module's two product search dialogs share: the page of boxes on the left
// and "&Aceptar" / "Cancelar" on the right, the rows box, the look-up boxes that keep
// the id of the row their code matched in their Tag (and its name in a label), and the
// text a list hands over to put into the name box as the dialog shows. The dialogs only
// collect criteria as result lines; the list that keeps them runs the search.
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/frmBaseUnt.h"

class CalcEdit;
class LookupComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class TdmProductCatalog;
class TextEdit;
class TFindCont3;

class ProductSearchForm : public TfrmBase {
    Q_OBJECT
public:
    explicit ProductSearchForm(QObject* AOwner, const QString& AName);

    // "&Aceptar": the pending value of the focused box checked, the criteria as result lines.
    void btBuscarClick();

    CalcEdit* edRegistros = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    // dmLocal with both connections, the binder on "Find"; the subclass binds its boxes,
    // then activate() starts the binder.
    void createDataModule();
    void activate();
    // The criteria, in their order (results cleared before).
    virtual void addCriteria() = 0;
    // The box a handed-over text goes into.
    virtual TextEdit* nameBox() const = 0;
    // Each time the dialog shows.
    virtual void formShow() {}
    void showEvent(QShowEvent* AEvent) override;

    // Page layout: a label, its box and (for look-ups) the label showing the row's name.
    QGridLayout* grid() const { return m_grid; }
    QWidget* page() const { return m_page; }
    TextEdit* addText(const QString& ALabel, const QString& AName, int AMaxLength, int ARow);
    LookupComboBox* addLookup(const QString& ALabel, const QString& AName, QLabel*& ANameLabel,
                              const QString& ANameLabelName, int ARow);
    void addRegistros(int ARow);
    // The look-up check of a box: its Tag (and, with AClearLabel, its name label) emptied
    // first, then the check on a typed code; a refusal keeps the focus in the box.
    void bindCheck(LookupComboBox* ABox, CodeCheck ACheck, QLabel* ANameLabel, bool AClearLabel);
    // The pending values of these boxes posted (a refused one stops the search).
    virtual QList<LookupComboBox*> lookupBoxes() const = 0;

    TdmProductCatalog* dmLocal = nullptr;
    TFindCont3* FFindCont = nullptr;

private:
    QWidget* m_page = nullptr;
    QGridLayout* m_grid = nullptr;
};
