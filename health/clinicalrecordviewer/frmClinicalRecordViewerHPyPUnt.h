#pragma once
// "Historia Promoción y Prevención": one patient's promotion-and-prevention history as
// a tree of programmes, consultations and their controls; choosing a consultation or a
// control reopens, read only, the clinical form that recorded it, docked beside the tree.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QPointer>

class FormDock;
class PageControl;
class QLabel;
class QSplitter;
class QToolBar;
class TdmClinicalRecordViewer;
class TreeList;
class TreeListNode;

class TfrmClinicalRecordViewerHPyP : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmClinicalRecordViewerHPyP(QObject* AOwner = nullptr);
    ~TfrmClinicalRecordViewerHPyP() override;

    void doCreateForm(StringList& AParams) override;
    void doUpdateForm(StringList& AParams) override;

    void tvHistoriaClick();

    QWidget* pnHistoria = nullptr;
    QLabel* lbPaciente = nullptr;
    QLabel* lbSexo = nullptr;
    QLabel* lbEdad = nullptr;
    QToolBar* tbAtencion = nullptr;
    TreeList* tvHistoria = nullptr;
    QSplitter* spHistoria = nullptr;
    PageControl* pcFormas = nullptr;

    // The record form docked now; nullptr when none.
    TfrmBase* FFormCont() const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void setIniParams();
    void CargarArbolHistoria();
    void MostrarFormularioConsulta(TreeListNode* ANode);

    TdmClinicalRecordViewer* dmLocal = nullptr;
    FormDock* FDock = nullptr;
    int FHistoriaId = 0;
    int FProgPyPId = 0;
    // The node whose record is docked; set only once the form docked.
    TreeListNode* FNovedadCur = nullptr;
};
