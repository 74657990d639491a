#pragma once
// "Nuevo Componente": one requested blood-component line of a reservation or a
// transfusion request, added, changed, deleted or viewed on a copy of the opener's
// line and handed back as "Novedad" with "Operacion"; nothing reaches the server until
// the whole request is saved. Platelets ("PQ") ask whether platelets of another blood
// group may be transfused.
#include "framework/formfoundation/catalog/LineEditorMode.h"
#include "framework/formfoundation/frmBaseUnt.h"

class ImageComboBox;
class PageControl;
class QPushButton;
class QWidget;
class TCheckGroup;
class TDataSource;
class TabSheet;
class TdmTransfusionForms;
class TextEdit;

class TfrmTransfusionFormsCmptItem : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmTransfusionFormsCmptItem(QObject* AOwner = nullptr);
    ~TfrmTransfusionFormsCmptItem() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();
    // The platelets question follows the chosen component.
    void edComponentePropertiesValidate();

    TdmTransfusionForms* dmLocal = nullptr;
    int FLastItemId = 0;

    PageControl* pcDatos = nullptr;
    TabSheet* tsCaptura = nullptr;
    ImageComboBox* edComponente = nullptr;
    TextEdit* dbCantidad = nullptr;
    TextEdit* dbVelocInfusion = nullptr;
    QWidget* edPanelIsogrupo = nullptr;
    TCheckGroup* edIsogrupo = nullptr;
    QWidget* pnBotones = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    TDataSource* dsRegistro = nullptr;

private:
    void ValidarDatosCaptura();
    LineEditorMode FLine;
};
