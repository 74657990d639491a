#include "payroll/contributionsheet/frmContributionSheetNomDUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/attachments/AttachmentPanel.h"
#include "framework/formfoundation/attachments/ListAttachments.h"
#include "framework/formfoundation/documents/SelectionDataset.h"
#include "payroll/contributionsheet/dmContributionSheetUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"

#include <QLabel>
#include <QMenu>

namespace {

const QString kSinEstado;
const QString kFirmada = QStringLiteral("100");
const QString kEnviada = QStringLiteral("200");
const QString kAceptada = QStringLiteral("7200002");
const QString kRechazada = QStringLiteral("150");
const QString kClave = QStringLiteral("TerceroId;AjusteId");

const CatalogListSpec kDocumentos{
    .formClass = "TfrmContributionSheetNomD",
    .caption = "Nómina Electrónica",
    .contextKeys = {"PerAno", "PerMes"},
    .list = {.method = "getTercerosNomElectronica", .params = {ctx("PerAno"), ctx("PerMes")}, .target = "tbDetalle",
             .sides = {{"Periodo", "tbRegistro"}}, .index = "NumeroNit;AjusteId", .fieldsTemplate = "tbDatosFld"},
    .columns = {{.field = "TerceroId", .caption = "TerceroId", .hidden = true},
                {.field = "NumeroNit", .caption = "Identificación", .width = 110},
                {.field = "AjusteId", .caption = "AjusteId", .format = "#", .width = 60},
                {.field = "TipoAjuste", .caption = "Tipo Ajuste", .valueMap = {{"1", "Reemplazar"}, {"2", "Eliminar"}}, .width = 90},
                {.objectName = "tvDatosAnexo", .field = "IndAnexo", .caption = "", .width = 25, .imageMap = {{"1", "attachs"}}},
                {.field = "Response", .caption = "DIAN (NE)",
                 .valueMap = {{"100", "Firmada"}, {"200", "Enviada"}, {"7200002", "Aceptada"}, {"7200004", "No cumple"},
                              {"7200005", "XML Inválido"}, {"310", "XML Errado"}, {"150", "Rechazada"}},
                 .width = 90},
                {.field = "NombreTerc", .caption = "Nombre Empleado", .width = 260},
                {.field = "Devengado", .caption = "Devengado", .format = ",0.00;-,0.00", .width = 110},
                {.field = "Descuento", .caption = "Descuento", .format = ",0.00;-,0.00", .width = 110},
                {.field = "NetoPagar", .caption = "NetoPagar", .format = ",0.00;-,0.00", .width = 110},
                {.field = "ContratoId", .caption = "Contrato", .width = 80},
                {.field = "Ambiente", .caption = "Ambiente", .valueMap = {{"2", "Pruebas"}, {"1", "Producción"}}, .width = 90}},
    .keyFields = {"TerceroId", "AjusteId"},
    .dblClick = CatalogListSpec::Dbl::None,
    // Its bar stays docked in the form, under the period.
    .barTitle = "Menú Principal",
    .excelName = "Nomina_Electrónica",
    .dataModule = makeContributionSheetData,
    .header = {{.caption = "Periodo :",
                .value = [](CatalogListForm& f) { return f.str(QStringLiteral("tbRegistro"), QStringLiteral("NombrePer")); }}},
};

// The supporting files of a document, to look at only.
AttachmentSpec archivosSpec()
{
    AttachmentSpec spec;
    spec.listParams = {ctx("ArchivoId")};
    spec.columns = {{.objectName = "tvArchivoTipo", .width = 40, .sizable = false},
                    {.field = "NombreArc", .caption = "Nombre del Archivo"},
                    {.field = "Descripcion", .caption = "Descripción"},
                    {.field = "NombreUsr", .caption = "Cargado por"},
                    {.field = "FechaIng", .caption = "Fecha Cargue", .format = "dd/mm/yyyy hh:nn"},
                    {.field = "Tamano", .caption = "Tamaño", .format = "#,##0"}};
    return spec;
}

QString texto(TClientDataSet* ds, const char* AField)
{
    TField* f = ds->FindField(QLatin1String(AField));
    return f ? f->AsString() : QString();
}

} // namespace

TfrmContributionSheetNomD::TfrmContributionSheetNomD(QObject* AOwner) : CatalogListForm(kDocumentos, AOwner) {}

void TfrmContributionSheetNomD::createActions()
{
    using FormHelpers::addAction;
    tvDatos->setMultiSelect(true);
    const auto make = [this](const char* AName, const char* ACaption, const char* AImage = "") {
        return addAction(*acManager, this, QLatin1String(AName), QString::fromUtf8(ACaption), QLatin1String(AImage));
    };
    // Every rule tests the focused row's status, whatever else is selected.
    const auto rule = [this](Action* AAction, bool AVarias, std::function<bool(const QString&)> AStatus, bool AAjuste = false) {
        AAction->setUpdateHandler([this, AVarias, AStatus, AAjuste](Action& a) {
            a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos, AVarias) && AStatus(response())
                         && (!AAjuste || FPermisoAjus));
        });
    };
    const auto es = [](std::initializer_list<QString> AStates) {
        const QStringList states(AStates);
        return [states](const QString& r) { return states.contains(r); };
    };

    Action* acFirmaryPresentar = make("acFirmaryPresentar", "Firmar y Presentar Nómina");
    acFirmaryPresentar->setExecuteHandler([this](Action&) { acFirmaryPresentarExecute(); });
    rule(acFirmaryPresentar, true, es({kSinEstado}));
    Action* acFirmar = make("acFirmar", "Firmar la Nómina");
    acFirmar->setExecuteHandler([this](Action&) { acFirmarExecute(); });
    rule(acFirmar, true, es({kSinEstado, kFirmada, kRechazada}));
    Action* acPresentar = make("acPresentar", "Presentar la Nómina");
    acPresentar->setExecuteHandler([this](Action&) { acPresentarExecute(); });
    rule(acPresentar, true, es({kFirmada}));
    Action* acVerificar = make("acVerificar", "Verificar Estado Nómina");
    acVerificar->setExecuteHandler([this](Action&) { acVerificarExecute(); });
    rule(acVerificar, true, es({kRechazada, kEnviada, kAceptada}));
    // Shown for its place in the menu; it has no behaviour and stays off.
    Action* acEnviarCorreo = make("acEnviarCorreo", "Enviar por Correo Electrónico");
    acEnviarCorreo->setUpdateHandler([](Action& a) { a.setEnabled(false); });

    mnNominaE = new QMenu(QStringLiteral("Nómina E."), this);
    mnNominaE->setObjectName(QStringLiteral("mnNominaE"));
    mnNominaE->addAction(acFirmaryPresentar);
    mnNominaE->addSeparator();
    for (Action* a : {acFirmar, acPresentar, acVerificar})
        mnNominaE->addAction(a);
    mnNominaE->addSeparator();
    mnNominaE->addAction(acEnviarCorreo);
    mnNominaE->menuAction()->setObjectName(QStringLiteral("acNominaE"));
    mnNominaE->menuAction()->setProperty("imageName", QStringLiteral("xml"));
    addBarButton(mnNominaE->menuAction(), QStringLiteral("btNominaE"), false);

    Action* acEliminar = make("acEliminar", "Eliminar Registro", "delete");
    acEliminar->setExecuteHandler([this](Action&) { acEliminarExecute(); });
    rule(acEliminar, true, [](const QString& r) { return r != kAceptada; });
    addBarButton(acEliminar, QStringLiteral("btEliminar"));

    Action* acAjusteEliminar = make("acAjusteEliminar", "Generar Ajuste Eliminar");
    acAjusteEliminar->setExecuteHandler([this](Action&) { acAjusteEliminarExecute(); });
    rule(acAjusteEliminar, false, es({kAceptada}), true);
    Action* acAjusteReemplazar = make("acAjusteReemplazar", "Generar Ajuste Reemplazar");
    acAjusteReemplazar->setExecuteHandler([this](Action&) { acAjusteReemplazarExecute(); });
    rule(acAjusteReemplazar, true, es({kAceptada}), true);
    if (auto* tools = findChild<QMenu*>(QStringLiteral("mnHerramientas"))) {
        tools->addAction(acAjusteEliminar);
        tools->addAction(acAjusteReemplazar);
    }

    FArchivos = new ListAttachments(*this, archivosSpec(), nullptr);
    // Only a double click on the attachment mark shows the files.
    tvDatos->OnCellDblClick = [this](GridColumn* AColumn) {
        if (AColumn && AColumn->objectName() == QLatin1String("tvDatosAnexo"))
            MostrarAdjuntos();
    };
}

void TfrmContributionSheetNomD::afterCreate(StringList&)
{
    if (QLabel* periodo = headerValue(0))
        periodo->setObjectName(QStringLiteral("lbPeriodo"));
    FArchivos->connectList();
    // The adjustments need "AJS" on the electronic payroll's program; nothing else here does.
    FPermisoAjus = dmData() && dmData()->getPermiso(kContributionSheetElt, QStringLiteral("AJS"));
    if (!FPermisoAjus)
        withholdActions(*acManager, ActionSet(0, {QStringLiteral("acAjusteEliminar"), QStringLiteral("acAjusteReemplazar")}));
}

void TfrmContributionSheetNomD::afterLoad()
{
    RefrescarRegistroActivo();
}

QString TfrmContributionSheetNomD::response() const
{
    return hasRow() ? rowValue(QStringLiteral("Response")) : QString();
}

void TfrmContributionSheetNomD::RefrescarRegistroActivo()
{
    const QModelIndex focused = tvDatos->currentIndex();
    if (!focused.isValid() || !tvDatos->selectionModel())
        return;
    tvDatos->selectionModel()->select(focused, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TfrmContributionSheetNomD::RecuperarRegistros(SelectionDataset& ADocumentos) const
{
    ADocumentos.fill(*tvDatos, SelectionDataset::Order::Selected, [](const GridRecord& r) {
        for (const char* key : {"TerceroId", "AjusteId"}) {
            bool ok = false;
            r.Values(QLatin1String(key)).toString().toInt(&ok);
            if (!ok)
                throw AppError(QStringLiteral("'") + r.DisplayText(QLatin1String(key))
                               + QStringLiteral("' no es un valor entero válido para ") + QLatin1String(key));
        }
    });
    // The period is the focused row's for every document.
    const int ano = num(QString(), QStringLiteral("PerAno"));
    const int mes = num(QString(), QStringLiteral("PerMes"));
    for (ADocumentos.First(); !ADocumentos.Eof(); ADocumentos.Next()) {
        ADocumentos.Edit();
        ADocumentos.FieldByName(QStringLiteral("PerAno"))->SetAsInteger(ano);
        ADocumentos.FieldByName(QStringLiteral("PerMes"))->SetAsInteger(mes);
        ADocumentos.Post();
    }
    ADocumentos.First();
}

void TfrmContributionSheetNomD::ActualizarRegistros(TClientDataSet& AReply)
{
    tvDatos->setUpdatesEnabled(false);
    mergeRowsByKey(&AReply, tbDatos(), kClave);
    tvDatos->setUpdatesEnabled(true);
    tvDatos->refresh();
    RefrescarRegistroActivo();
    updateActions();
}

void TfrmContributionSheetNomD::enviarDocumentos(const QString& AMethod, bool AConPeriodo)
{
    if (!hasRow())
        return;
    SelectionDataset documentos(QStringLiteral("Documentos"), {TFieldDef(QStringLiteral("PerAno"), ftInteger),
                                                                TFieldDef(QStringLiteral("PerMes"), ftInteger),
                                                                TFieldDef(QStringLiteral("TerceroId"), ftInteger),
                                                                TFieldDef(QStringLiteral("AjusteId"), ftInteger)});
    RecuperarRegistros(documentos);
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    QString error;
    {
        TTCPClientCall call(*dmLocal->svrCont, AMethod, QStringLiteral("TNomina"));
        if (AConPeriodo) {
            call->AddParam(QStringLiteral("PerAno"), ctx(QStringLiteral("PerAno")));
            call->AddParam(QStringLiteral("PerMes"), ctx(QStringLiteral("PerMes")));
        }
        call->AddParam(QStringLiteral("Documentos"), &documentos);
        // The states of this send only: the table also holds the rows of the call before.
        takeReplyTable(call.client(), trabajo);
        error = call->getValueStr(QStringLiteral("Error"), false);
    }
    ActualizarRegistros(*trabajo);
    if (!error.isEmpty())
        ShowMessage(error);
}

void TfrmContributionSheetNomD::acFirmarExecute()
{
    enviarDocumentos(QStringLiteral("FirmarNominaDIAN"), true);
}

void TfrmContributionSheetNomD::acFirmaryPresentarExecute()
{
    enviarDocumentos(QStringLiteral("PresentarNominasDIAN"), false);
}

void TfrmContributionSheetNomD::acPresentarExecute()
{
    enviarDocumentos(QStringLiteral("EnviarNominasDIAN"), false);
}

void TfrmContributionSheetNomD::acVerificarExecute()
{
    enviarDocumentos(QStringLiteral("VerificarNominasDIAN"), false);
}

QString TfrmContributionSheetNomD::documentoActual() const
{
    TClientDataSet* d = tbDatos();
    return QStringLiteral("El documento ") + texto(d, "PerAno") + QLatin1Char('-') + texto(d, "PerMes") + QLatin1Char('-')
           + texto(d, "AjusteId") + QLatin1Char(' ') + texto(d, "NumeroNit") + QLatin1Char('-') + texto(d, "NombreTerc")
           + QLatin1Char(' ');
}

bool TfrmContributionSheetNomD::enviarRegistro(const QString& AQuestion, const QString& AMethod, const QString& APeriodoReply)
{
    if (!hasRow())
        return false;
    if (MessageService::instance().messageDlg(AQuestion, mtWarning, mbYes | mbNo, mbNo) != mrYes)
        return false;
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    CopyRecordCDS(tbDatos(), trabajo, true);
    TTCPClientCall call(*dmLocal->svrCont, AMethod, QStringLiteral("TNomina"));
    call->AddParam(QStringLiteral("Registro"), trabajo);
    // The stored row only: a reply without it must not leave the row sent as its answer.
    takeReplyTable(call.client(), trabajo);
    if (!APeriodoReply.isEmpty())
        call->getDataSet(dataset(QStringLiteral("tbRegistro")), nullptr, APeriodoReply, false);
    return true;
}

void TfrmContributionSheetNomD::acEliminarExecute()
{
    const QString pregunta =
        documentoActual() + QStringLiteral(" será ELIMINADO. ") + QLatin1Char('\r') + QStringLiteral("Confirma Eliminar registro ?");
    if (!enviarRegistro(pregunta, QStringLiteral("EliminarNominasDIAN"), QStringLiteral("periodo")))
        return;
    // The focused row goes; the list's others stay as they were.
    TClientDataSet* rows = tbDatos();
    rows->Delete();
    tvDatos->refresh();
    RefrescarRegistroActivo();
    updateActions();
    AddResultParam(QStringLiteral("Periodo"), dataset(QStringLiteral("tbRegistro")), true);
    AddResultParam(QStringLiteral("Operacion"), 1);
}

void TfrmContributionSheetNomD::generarAjuste(const QString& AMarca, const QString& AConfirma, const QString& AMethod)
{
    const QString pregunta = documentoActual() + AMarca + QLatin1Char('\r') + AConfirma;
    if (!enviarRegistro(pregunta, AMethod, QString()))
        return;
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    if (trabajo->Active() && !trabajo->IsEmpty())
        UpdateRecordCDS(trabajo, tbDatos(), rcAdd);
    tvDatos->refresh();
    tvDatos->focusRecNo(tbDatos()->RecNo());
    RefrescarRegistroActivo();
    updateActions();
}

void TfrmContributionSheetNomD::acAjusteEliminarExecute()
{
    generarAjuste(QStringLiteral(" será marcado para ELIMINAR. "), QStringLiteral("Confirma generar Ajuste de Eliminación ?"),
                  QStringLiteral("GeneraAjusteEliminarNE"));
}

void TfrmContributionSheetNomD::acAjusteReemplazarExecute()
{
    generarAjuste(QStringLiteral(" será marcado para REEMPLAZAR. "), QStringLiteral("Confirma generar Ajuste de Reemplazo ?"),
                  QStringLiteral("GeneraAjusteReemplazarNE"));
}

void TfrmContributionSheetNomD::MostrarAdjuntos()
{
    FArchivos->show();
}

QUORLA_REGISTER_FORM(TfrmContributionSheetNomD);
