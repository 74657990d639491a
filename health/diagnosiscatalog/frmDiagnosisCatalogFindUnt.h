#pragma once
// The search dialog of the diagnosis list ("Buscar Diagnósticos"): code and name to
// look for. The list keeps it between searches, so it shows the last criteria again.
#include "framework/formfoundation/frmBaseUnt.h"

class CalcEdit;
class QPushButton;
class TextEdit;

class TfrmDiagnosisCatalogFind : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmDiagnosisCatalogFind(QObject* AOwner = nullptr);

    // Results "DIAGNOSTICO=", "NOMBREDIAG=" and "REGISTROS=", then closes with OK.
    void btBuscarClick();

    TextEdit* edDiagnostico = nullptr;
    TextEdit* edNombreDiag = nullptr;
    CalcEdit* edRegistros = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
};
