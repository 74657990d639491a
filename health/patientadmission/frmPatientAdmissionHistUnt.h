#pragma once
// "Atenciones Anteriores": the earlier admissions of a patient. A combo box lists every
// admission of the clinical history; the one chosen shows its care episodes and recorded
// events in a tree, and the form of the node chosen is docked beside it, one at a time.
// Opened with the lines "IngresoId" (the admission being attended, which is not chosen
// first when there are others) and "HistoriaId"; it hands back nothing.
#include "framework/formfoundation/frmBaseUnt.h"

#include <memory>

class FormDock;
class ImageComboBox;
class Label;
class PageControl;
class QSplitter;
class TDataSource;
class ToolBar;
class TreeList;
class TreeListNode;
class TdmPatientAdmission;

class TfrmPatientAdmissionHist : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionHist(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionHist() override;

    void doCreateForm(StringList& AParams) override;
    // Lists the patient's admissions and chooses one; the lines are not read.
    void doUpdateForm(StringList& AParams) override;

    // Loads the admission chosen in the combo box and builds its tree.
    void cbAtencionPropertiesChange();
    void CargarArbolHistoria();
    // Opens the focused node's form (a click, Enter, or the remembered node).
    void tvHistoriaClick();
    void MostrarNovedadIni();
    // The finish callback of the forms it opens: a saved or deleted event refreshes the
    // tree once the form has finished closing.
    void NovedadEditFinish(QObject* Sender, StringList& AParams);

    int IngresoCn() const { return FIngresoCn; }
    TfrmBase* FFormCont() const;

    TdmPatientAdmission* dmLocal = nullptr;
    TDataSource* dsIngreso = nullptr;
    ToolBar* bmPaciente = nullptr;   // hidden and empty
    Label* lbPaciente = nullptr;
    Label* lbSexo = nullptr;
    Label* lbEdad = nullptr;
    ImageComboBox* cbAtencion = nullptr;
    TreeList* tvHistoria = nullptr;
    QSplitter* spHistoria = nullptr;
    PageControl* pcFormas = nullptr;
    TreeListNode* FNovedadIni = nullptr;
    TreeListNode* FNovedadCur = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // The chosen admission's row, episodes and events (events indexed on AIndexHistoria).
    void cargarIngreso(const QString& AIndexHistoria);
    void dockForm(const QString& ALibrary, const QString& AClass, StringList& AParams, bool ACallback,
                  bool AOnlyEvents);
    void refrescar(int AOperacion, int ANovedadId, bool ADockedClosed);

    int FIngresoId = 0;
    int FHistoriaId = 0;
    int FIngresoCn = 0;
    bool FEligiendo = false;   // the combo box is being filled: its changes load nothing
    FormDock* FDock = nullptr;
};
