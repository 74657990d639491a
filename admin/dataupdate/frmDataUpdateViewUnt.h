#pragma once
// "Actualización de Datos": the standard catalogues of one company (the target) filled
// by copying them from another company of the installation (the source), one button and
// one server call per catalogue, grouped by area on four tabs; and the check of one
// accounting document against receivables in the target company.
#include "framework/formfoundation/frmBaseUnt.h"

class ImageComboBox;
class Label;
class LookupComboBox;
class PageControl;
class QGroupBox;
class TdmDataUpdate;
class TextEdit;
class TFindCont3;

class TfrmDataUpdateView : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmDataUpdateView(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;

    // One copy: the method called with both companies, then its message and the
    // target's name. Every copy button runs it with its own row.
    void replicar(const QString& AMethod, const QString& AMessage);
    void btTablaHspClick();
    void btParametrosClick();
    void btCarteraClick();

    TdmDataUpdate* dmLocal = nullptr;
    QGroupBox* pnForma = nullptr;
    LookupComboBox* edEmpresaId = nullptr;
    LookupComboBox* edEmpresaOt = nullptr;
    Label* lbEmpresa = nullptr;
    Label* lbEmpresaOt = nullptr;
    PageControl* pcDatos = nullptr;
    ImageComboBox* cbTablaHsp = nullptr;
    TextEdit* edModulo = nullptr;
    TextEdit* edTabla = nullptr;
    TextEdit* edDocumento = nullptr;

private:
    // A parameter table of a module copied between the companies.
    void replicarTabla(const QString& AModulo, const QString& ATabla, const QString& AShown);
    // Both companies' checks again, for a value refused when typed and left in its box.
    void companiesChecked();
    TFindCont3* FFindCont = nullptr;
};
