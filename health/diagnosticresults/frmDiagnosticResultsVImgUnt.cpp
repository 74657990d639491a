#include "health/diagnosticresults/frmDiagnosticResultsVImgUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocumentList.h"
#include "health/diagnosticresults/ListStyles.h"
#include "health/diagnosticresults/dmDiagnosticResultsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct StudyColumn {
    const char* name;
    const char* field;
    const char* caption;
};

const StudyColumn kStudyColumns[] = {
    {"tvDatosInternalId", "InternalId", "Estudio"},
    {"tvDatosFechaIng", "FechaIng", "Fecha Recibido"},
    {"tvDatosDicomMod", "DicomMod", "Equipo"},
    {"tvDatosNombrePac", "NombrePac", "Nombre Paciente Estudio"},
    {"tvDatosIngresoId", "IngresoId", "Ingreso"},
    {"tvDatosNombreBen", "NombreBen", "Nombre Paciente Ingreso"},
    {"tvDatosCodigoProd", "CodigoProd", "Procedimiento"},
    {"tvDatosNombreProd", "NombreProd", "Nombre del Procedimiento"},
    {"tvDatosEstado", "Estado", "Estado"},
    {"tvDatosMsgError", "MsgError", "Observación"},
};

} // namespace

TfrmDiagnosticResultsVImg::TfrmDiagnosticResultsVImg(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmDiagnosticResultsVImg"));
    setCaption(QStringLiteral("Interface DICOM"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    const auto action = [this](const char* name, const char* caption, const char* image) {
        return FormHelpers::addAction(*acManager, this, QLatin1String(name), QString::fromUtf8(caption),
                                      QLatin1String(image));
    };
    acBuscar = action("acBuscar", "Buscar", "find");
    acBuscar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    acEditar = action("acEditar", "Asociar Atención", "edit");
    acEditar->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    acImprimir = action("acImprimir", "Imprimir", "print");
    acImprimir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    acExcel = action("acExcel", "Copiar a Excel", "excel");

    tbAyudas = new ToolBar(this, QStringLiteral("tbAyudas"));
    tbAyudas->setWindowTitle(QStringLiteral("Ayudas Diagnósticas"));
    DocumentList::addButton(*tbAyudas, acBuscar);
    tbAyudas->addSeparator();
    DocumentList::addButton(*tbAyudas, acEditar);
    tbAyudas->addSeparator();
    DocumentList::addButton(*tbAyudas, acImprimir);
    tbAyudas->addSeparator();
    mnHerramientas = new QMenu(QStringLiteral("Herramientas"), this);
    mnHerramientas->setObjectName(QStringLiteral("mnHerramientas"));
    mnHerramientas->menuAction()->setObjectName(QStringLiteral("acHerramientas"));
    mnHerramientas->menuAction()->setProperty("imageName", QStringLiteral("tools"));
    if (QToolButton* b = tbAyudas->addActionButton(mnHerramientas->menuAction())) {
        b->setObjectName(QStringLiteral("btHerramientas"));
        b->setPopupMode(QToolButton::InstantPopup);
    }
    mnHerramientas->addAction(acExcel);
    layout->addWidget(tbAyudas);
    buildGrid();
    layout->addWidget(tvDatos, 1);

    const auto rule = DocumentList::enableWhen;
    rule(acBuscar, [] { return true; });
    rule(acExcel, [] { return true; });
    // Only a study whose identification failed is tied by hand.
    rule(acEditar, [this] { return oneRow() && row(QStringLiteral("Estado")) == QLatin1String("AN"); });
    rule(acImprimir, [this] { return oneRow(); });
    acBuscar->setExecuteHandler([this](Action&) { acBuscarExecute(); });
    acEditar->setExecuteHandler([this](Action&) { acEditarExecute(); });
    acImprimir->setExecuteHandler([this](Action&) { acImprimirExecute(); });
    acExcel->setExecuteHandler([this](Action&) { ExportToExcel(tvDatos, QStringLiteral("AyudasDiagnosticas")); });
}

TfrmDiagnosticResultsVImg::~TfrmDiagnosticResultsVImg()
{
    if (tvDatos)
        tvDatos->setDataSource(nullptr);
}

void TfrmDiagnosticResultsVImg::buildGrid()
{
    dsDatos = new TDataSource(QStringLiteral("dsDatos"), this);
    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    for (const StudyColumn& c : kStudyColumns)
        tvDatos->addColumn(QLatin1String(c.name), QLatin1String(c.field), QString::fromUtf8(c.caption));
    const auto col = [this](const char* name) { return tvDatos->columnByName(QLatin1String(name)); };
    col("tvDatosFechaIng")->DisplayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
    col("tvDatosIngresoId")->DisplayFormat = QStringLiteral("0");
    GridColumn* estado = col("tvDatosEstado");
    estado->Kind = GridCellKind::ImageCombo;
    estado->ImageItems.Add(QStringLiteral("Pendiente"), QStringLiteral("AC"));
    estado->ImageItems.Add(QStringLiteral("Cargado"), QStringLiteral("CE"));
    estado->ImageItems.Add(QStringLiteral("Con Error"), QStringLiteral("AN"));
    col("tvDatosNombreProd")->FooterSummary = GridSummary{SummaryKind::Count, QStringLiteral("0 Solicitud(es)")};
    tvDatos->setMultiSelect(true);
    tvDatos->setFooterVisible(true);
    DiagnosticLists::colourByState(*tvDatos, *this);
    tvDatos->OnCellDblClick = [this](GridColumn*) {
        acEditar->update();
        if (acEditar->isEnabled())
            acEditar->execute();
    };
}

void TfrmDiagnosticResultsVImg::doCreateForm(StringList& AParams)
{
    setGridParams(tvDatos);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir la interface DICOM."));
    FormHelpers::setActionImages(dm, *acManager, {mnHerramientas->menuAction()});
    if (dm->ilImages)
        tbAyudas->setImages(dm->ilImages);
    AddMenu(tbAyudas);
    dmLocal = new TdmDiagnosticResults(this);
    dmLocal->setConexion(*dm);
    FFormFind = std::make_unique<SearchDialogBinding>(kDiagnosticResultsLibrary, QStringLiteral("TfrmDiagnosticResultsFImg"));
    // The filter is always replaced by the dialog's values, all boxes left empty too.
    FFormFind->emptyReloads = true;
    // Tying a study to an admission changes the admission's records: it needs "MOD".
    applyOptionGates(*acManager, *dm, kDiagnosticResultsLibrary, {{QStringLiteral("MOD"), {QStringLiteral("acEditar")}}});
    dm->getPermiso(kDiagnosticResultsLibrary, QStringLiteral("MUE"));
    setFocusCtl(tvDatos);
    doUpdateForm(AParams);
}

void TfrmDiagnosticResultsVImg::doUpdateForm(StringList&)
{
    if (!dmLocal)
        return;
    DocumentList::Reload reload(*tvDatos, *dsDatos, *dmLocal->tbDatos, *acManager);
    reload.afterwards = [this] { DocumentList::selectFocusedRowOnly(*tvDatos); };
    if (dmLocal->tbDatos->Active())
        dmLocal->tbDatos->SetIndexFieldNames(QString());
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getInterfaceDicom"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("Params"), dmLocal->tbParams);
    // A reply without studies lists none, never the studies of the search before.
    takeReplyTable(call.client(), dmLocal->tbDatos);
}

bool TfrmDiagnosticResultsVImg::oneRow() const
{
    return GridHaveRecords(tvDatos);
}

QString TfrmDiagnosticResultsVImg::row(const QString& AField) const
{
    return dmLocal ? FormHelpers::fieldText(dmLocal->tbDatos, AField) : QString();
}

void TfrmDiagnosticResultsVImg::acBuscarExecute()
{
    FFormFind->run(*this, dmLocal->tbParams, [this] {
        StringList none;
        doUpdateForm(none);
    });
}

void TfrmDiagnosticResultsVImg::acEditarExecute()
{
    TClientDataSet* list = dmLocal->tbDatos;
    const DocumentList::RowAnchor anchor(*list, QStringLiteral("InternalId"));
    StringList params;
    params.add(QStringLiteral("InternalId=%1").arg(FormHelpers::fieldLargeInt(list, QStringLiteral("InternalId"))));
    params.add(QStringLiteral("IngresoId=%1").arg(FormHelpers::fieldLargeInt(list, QStringLiteral("IngresoId"))));
    QPointer<TfrmDiagnosticResultsVImg> self(this);
    FormHelpers::showModalForm(*this, kDiagnosticResultsLibrary, QStringLiteral("TfrmDiagnosticResultsEImg"), params,
                               [self, anchor](StringList& r) {
                                   if (!self || r.count() == 0)
                                       return;
                                   // Only this row changes: the others are not read again.
                                   DocumentList::applyEditorRecord(*self->dmLocal->tbDatos, r, QStringLiteral("Estudio"),
                                                                   anchor);
                                   self->tvDatos->refresh();
                                   self->acManager->updateNow();
                               });
}

void TfrmDiagnosticResultsVImg::acImprimirExecute()
{
    StringList params;
    params.add(QStringLiteral("IngresoId=%1").arg(FormHelpers::fieldLargeInt(dmLocal->tbDatos, QStringLiteral("IngresoId"))));
    params.add(QStringLiteral("NovedadId=%1").arg(FormHelpers::fieldLargeInt(dmLocal->tbDatos, QStringLiteral("NovedadDet"))));
    params.addObject(QStringLiteral("Ingreso"), dmLocal->tbDatos);
    FormHelpers::showModalForm(*this, kDiagnosticResultsLibrary, QStringLiteral("TfrmDiagnosticResultsIRst"), params);
}

QUORLA_REGISTER_FORM(TfrmDiagnosticResultsVImg);
