#pragma once
// An objection filing of one invoice item of an accident claim ("Radicado de glosas"):
// its date, number, the previous filing's number and the kind of objection (total or
// partial), with the invoice lines and procedure details the provider accepts, chosen
// in the amount picker. Added, changed or deleted as the claim's invoices ask; the
// filing row and the invoice item go back as "Furips" and "Registro".
#include "framework/formfoundation/frmBaseUnt.h"

#include <QDateTime>

class Action;
class ActionList;
class DateEdit;
class GridView;
class ImageComboBox;
class PageControl;
class QPushButton;
class TabSheet;
class TDataSource;
class TdmAccidentClaimForm;
class TextEdit;
class ToolBar;

class TfrmAccidentClaimFormRadGls : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmAccidentClaimFormRadGls(QObject* AOwner = nullptr);
    ~TfrmAccidentClaimFormRadGls() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();
    void acAgregarExecute();

    DateEdit* dbFechaRad = nullptr;
    TextEdit* dbRadicado = nullptr;
    TextEdit* dbRadicaAnt = nullptr;
    ImageComboBox* dbTipoRecl = nullptr;
    PageControl* pcDetalle = nullptr;
    TabSheet* tsDetalle = nullptr;
    ToolBar* tbDetalle = nullptr;
    GridView* tvRadicado = nullptr;
    ActionList* acManager = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void EditFinishProducto(StringList& AResults);

    TdmAccidentClaimForm* dmLocal = nullptr;
    TDataSource* dsGlosa = nullptr;
    TDataSource* dsRadicado = nullptr;
    qint64 FFuripsId = 0;
    qint64 FRegistroId = 0;
    qint64 FRadicaId = 0;
    TRecOperation FOperacion = rcAdd;
    QDateTime FFechaSys;
};
