#pragma once
// "Imprimir Ingreso": prints, previews or designs one admission's sheet, its label (the
// adult or the child format) or its header, as the admission list asks ("Opcion=" 0, 1
// or 2). The admission, its service lines and the company come from the server in one
// reply; the label and the header also print the admission's risk variables.
#include "framework/formfoundation/reports/PrintOutputDialog.h"

class ImageComboBox;
class Label;
class QLabel;
class TdmPatientAdmission;
class TdmPrint;

class TfrmPatientAdmissionIIng : public PrintOutputDialog {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionIIng(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionIIng() override;

    void doCreateForm(StringList& AParams) override;

    // The design of what is printed: the sheet, the header, or the label of the format.
    QString reportCode() const;
    // The label and the header print the risk variables beside the admission.
    bool printsVariables() const;

    int FIngreso = 0;
    int FOpcion = 0;   // 0 admission sheet, 1 label, 2 header
    Label* lbFactura = nullptr;
    Label* lbCliente = nullptr;
    QLabel* lbFormato = nullptr;
    ImageComboBox* cbFormato = nullptr;   // "A" adults, "N" children

protected:
    void imprimir(int ATag) override;

private:
    TdmPatientAdmission* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;
};
