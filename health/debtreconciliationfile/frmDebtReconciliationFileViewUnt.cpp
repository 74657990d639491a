#include "health/debtreconciliationfile/frmDebtReconciliationFileViewUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/files/ServerFileSave.h"
#include "health/debtreconciliationfile/DebtFiles.h"
#include "health/debtreconciliationfile/dmDebtReconciliationFileUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/QuotedCodes.h"
#include "platform/widgets/CheckStateTree.h"
#include "platform/widgets/Editors.h"

#include <QFileInfo>
#include <QTreeWidgetItemIterator>

namespace sfs = ServerFileSave;

TfrmDebtReconciliationFileView::TfrmDebtReconciliationFileView(QObject* AOwner)
    : TfrmDebtFileBase(AOwner, QStringLiteral("frmDebtReconciliationFileView"), QStringLiteral("Circular 030 de 2013"),
                       QString::fromUtf8(" Parámetros Informe "))
{
    cbRegimen = new CheckStateTree(pnForma, QStringLiteral("cbRegimen"));
    cbRegimen->setHeaderHidden(true);
    cbRegimen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cbRegimen->setNodeHeight(22);
    cbRegimen->setMinimumHeight(260);
    addRow(QStringLiteral("Cuenta :"), cbRegimen, 3);
    // The tree's state pictures (ilState); only a release on a picture changes a state.
    cbRegimen->setStatePictures(16);
    cbRegimen->OnBoxClick = [this](QTreeWidgetItem* node) { cbRegimenMouseUp(node); };
    finishPanel();
}

TfrmDebtReconciliationFileView::~TfrmDebtReconciliationFileView() = default;

void TfrmDebtReconciliationFileView::doCreateForm(StringList&)
{
    openData(QStringLiteral("TerceroId"));
    const FormHelpers::ScopeExit activate([this] { activateLookup(); });
    cbRegimen->clear();
    TClientDataSet* rows = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getCuentasRegimen"), QStringLiteral("THospital"));
        call->getDataSet(rows);
    }
    if (rows->Active() && !rows->IsEmpty() && rows->FindField(QStringLiteral("CuentaPadre")) &&
        rows->FindField(QStringLiteral("CuentaId"))) {
        rows->SetIndexFieldNames(QStringLiteral("CuentaPadre;CuentaId"));
        rows->First();
        CargarRegimenes(nullptr, rows->FieldByName(QStringLiteral("CuentaPadre"))->AsString());
        rows->SetIndexFieldNames(QString());
        cbRegimen->expandAll();
        if (cbRegimen->topLevelItemCount() > 0)
            cbRegimen->scrollToItem(cbRegimen->topLevelItem(0));
    }
}

// The accounts whose parent is APadre under AParent (top level without one), each with
// its own below it; the current row is left where it was.
void TfrmDebtReconciliationFileView::CargarRegimenes(QTreeWidgetItem* AParent, const QString& APadre)
{
    TClientDataSet* rows = dmLocal->tbTrabajo;
    const int here = rows->RecNo();
    TField* padre = rows->FieldByName(QStringLiteral("CuentaPadre"));
    TField* cuenta = rows->FieldByName(QStringLiteral("CuentaId"));
    TField* nombre = rows->FindField(QStringLiteral("NombreCuenta"));
    rows->First();
    while (!rows->Eof() && padre->AsString() != APadre)
        rows->Next();
    while (!rows->Eof() && padre->AsString() == APadre) {
        const QString id = cuenta->AsString();
        // An account that is its own parent or ancestor would never end: it is left out.
        bool loop = id == APadre;
        for (QTreeWidgetItem* up = AParent; up && !loop; up = up->parent())
            loop = CheckStateTree::keyOf(up).toString() == id;
        if (loop) {
            rows->Next();
            continue;
        }
        QTreeWidgetItem* node =
            cbRegimen->addNode(AParent, id + QStringLiteral(" - ") + (nombre ? nombre->AsString() : QString()), FStateFalse, id);
        const int at = rows->RecNo();
        CargarRegimenes(node, id);
        rows->SetRecNo(at);
        rows->Next();
    }
    if (here > 0)
        rows->SetRecNo(here);
}

void TfrmDebtReconciliationFileView::cbRegimenMouseUp(QTreeWidgetItem* ANode)
{
    if (!ANode)
        return;
    CheckAllNodes(ANode, CheckStateTree::stateOf(ANode) == FStateTrue ? FStateFalse : FStateTrue);
}

void TfrmDebtReconciliationFileView::CheckAllNodes(QTreeWidgetItem* ANode, int AState)
{
    cbRegimen->setState(ANode, AState);
    for (int i = 0; i < ANode->childCount(); ++i)
        CheckAllNodes(ANode->child(i), AState);
}

QString TfrmDebtReconciliationFileView::checkedAccounts() const
{
    QStringList codes;
    for (QTreeWidgetItemIterator it(cbRegimen); *it; ++it) {
        if (CheckStateTree::stateOf(*it) != FStateTrue)
            continue;
        const QString text = (*it)->text(0);
        const qsizetype dash = text.indexOf(QStringLiteral(" - "));
        const QString code = dash >= 0 ? text.left(dash) : text;
        if (code.contains(QLatin1Char('.')))
            codes << code;
    }
    return quotedCodes(codes, CodeListShape::Quoted);
}

void TfrmDebtReconciliationFileView::btAceptarClick()
{
    VerificarOnExits();
    // An insurer its box refused stays in the box when the user goes on: it is checked
    // again, and refused, before a file is asked without it.
    recheckCodeBoxes(this);
    TClientDataSet* p = dmLocal->tbParams;
    if (!p->Active())
        p->CreateDataSet();
    p->EmptyDataSet();
    p->Append();
    p->FieldByName(QStringLiteral("TerceroId"))->SetAsLargeInt(DebtFiles::insurerId(*edEntidadId));
    p->FieldByName(QStringLiteral("Regimen"))->SetAsString(checkedAccounts());
    if (!edFechaIni->isNull())
        p->FieldByName(QStringLiteral("FechaIni"))->SetAsDateTime(edFechaIni->Date());
    if (!edFechaFin->isNull())
        p->FieldByName(QStringLiteral("FechaFin"))->SetAsDateTime(edFechaFin->Date());
    p->Post();
    const QString folder = sfs::downloadsFolder({QStringLiteral("Circular30")});
    // The company of this reply names the file: one without it leaves no number of an
    // earlier reply (of the company before a change of company) to name it with.
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDatosEmpresa"), QStringLiteral("THospital"));
        takeReplyTable(call.client(), dmLocal->tbEmpresa);
    }
    GenerarArchivo(folder);
}

void TfrmDebtReconciliationFileView::GenerarArchivo(const QString& AFolder)
{
    TClientDataSet* empresa = dmLocal->tbEmpresa;
    TField* nit = empresa->Active() && !empresa->IsEmpty() ? empresa->FindField(QStringLiteral("NumeroNit")) : nullptr;
    const QDate fin = dmLocal->tbParams->FieldByName(QStringLiteral("FechaFin"))->AsDateTime().date();
    const QString path = AFolder + QLatin1Char('/') + DebtFiles::circular030Name(fin, nit ? nit->AsString() : QString());
    const QFileInfo info(path);
    sfs::deleteOld(info.path() + QLatin1Char('/') + info.completeBaseName(), {info.suffix()});
    bool saved = false;
    {
        sfs::StreamingFile file(path);
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GenerarCircular030"), QStringLiteral("THospitalInf"));
        call->AddParam(QStringLiteral("Params"), dmLocal->tbParams);
        call->getStream(file, QStringLiteral("Archivo"), true);
        saved = file.commit();
    }
    if (saved)
        DebtFiles::openSaved(path);
}

QUORLA_REGISTER_FORM(TfrmDebtReconciliationFileView);
