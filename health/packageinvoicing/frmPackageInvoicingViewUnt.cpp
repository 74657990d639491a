#include "health/packageinvoicing/frmPackageInvoicingViewUnt.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "framework/formfoundation/documents/SelectionDataset.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/packageinvoicing/dmPackageInvoicingUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QItemSelectionModel>
#include <QMenu>
#include <memory>

namespace {

const QString kMoneda = QStringLiteral("#,##0.00;(#,##0.00);#");

CellStyle* estiloFactura(CatalogListForm& AForm, const GridRecord& ARecord, GridColumn*)
{
    static const StringPairs estilos{{"PAQ", "StateCE"}, {"DEV", "Negative"}, {"ADT", "StateSU"}};
    const QString causa = ARecord.Values(QStringLiteral("CausaEst")).toString();
    TdmBase* dm = AForm.dmData();
    for (const auto& [valor, estilo] : estilos)
        if (causa == valor)
            return dm ? dm->getStyle(estilo) : nullptr;
    return nullptr;
}

const CatalogListSpec kView{
    .formClass = "TfrmPackageInvoicingView",
    .caption = "Facturas en Paquetes",
    .library = kPackageInvoicingLibrary,
    .list = {.method = "getFacturasPaquete", .params = {{"Params", dataset("tbParams")}}, .target = "tbFacturas",
             .fieldsTemplate = "tbFacturasfld"},
    .columns = {{.objectName = "tvDatosTipoDocId", .field = "TipoDocId", .caption = "T.F."},
                {.objectName = "tvDatosDocumento", .field = "Documento", .caption = "Factura"},
                {.objectName = "tvDatosFechaDoc", .field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy"},
                {.objectName = "tvDatosNombreAud", .field = "NombreAud", .caption = "Nombre Auditor"},
                {.objectName = "tvDatosPaqueteInt", .field = "PaqueteInt", .caption = "Paquete"},
                {.objectName = "tvDatosItemPaqId", .field = "ItemPaqId", .caption = "Item"},
                {.objectName = "tvDatosPeriodoId", .field = "PeriodoId", .caption = "Periodo"},
                {.objectName = "tvDatosNombreTSer", .field = "NombreTSer", .caption = "Tipo Servicio"},
                {.objectName = "tvDatosEstadoFact", .field = "CausaEst", .caption = "Estado Factura",
                 .valueMap = {{"PAQ", "Empaquetada"}, {"ADT", "Asignada"}, {"DEV", "Devuelta"}}},
                {.objectName = "tvDatosNumeroNitFact", .field = "NumeroNitFact", .caption = "Facturador"},
                {.objectName = "tvDatosNombreFact", .field = "NombreFact", .caption = "Facturado Por"},
                {.objectName = "tvDatosNumeroNit", .field = "NumeroNit", .caption = "Historia"},
                {.objectName = "tvDatosNombreBen", .field = "NombreBen", .caption = "Nombres y Apellidos"},
                {.objectName = "tvDatosCodigoFdo", .field = "CodigoFdo", .caption = "Entidad"},
                {.objectName = "tvDatosNombreFdo", .field = "NombreFdo", .caption = "Nombre de la Entidad"},
                {.objectName = "tvDatosContratoNro", .field = "ContratoNro", .caption = "Contrato Número"},
                {.objectName = "tvDatosTipoCont", .field = "TipoCont", .caption = "Tipo Contrato",
                 .valueMap = {{"C", "Capitado"}, {"E", "Evento"}}},
                {.objectName = "tvDatosValorTOT", .field = "ValorTOT", .caption = "Total Factura", .format = kMoneda,
                 .sortable = false, .filtering = false},
                {.objectName = "tvDatosValorASG", .field = "ValorASG", .caption = "Valor EPS", .format = kMoneda},
                {.objectName = "tvDatosValorMOD", .field = "ValorMOD", .caption = "Cuota Moderadora", .format = kMoneda},
                {.objectName = "tvDatosValorOFR", .field = "ValorOFR", .caption = "Excedente Copago", .format = kMoneda},
                {.objectName = "tvDatosRadicado", .field = "Radicado", .caption = "Radicado"},
                {.objectName = "tvDatosFechaRad", .field = "FechaRad", .caption = "F.Radicado", .format = "dd/mm/yyyy"},
                {.objectName = "tvDatosFechaAsgAud", .field = "FechaAsgAud", .caption = "Fecha Asignación",
                 .format = "dd/mm/yyyy hh:nn"},
                {.objectName = "tvDatosFechaRevAud", .field = "FechaRevAud", .caption = "Fecha Revisado",
                 .format = "dd/mm/yyyy hh:nn"},
                {.objectName = "tvDatosObservaAud", .field = "ObservaAud", .caption = "Observación Auditor"},
                {.objectName = "tvDatosCodigoSede", .field = "CodigoSede", .caption = "Sede"},
                {.objectName = "tvDatosNombreSede", .field = "NombreSede", .caption = "Nombre Sede"},
                {.objectName = "tvDatosAuditorId", .field = "AuditorId", .caption = "AuditorId", .hidden = true},
                {.objectName = "tvDatosEstadoPaq", .field = "EstadoPaq", .caption = "EstadoPaq", .hidden = true},
                {.objectName = "tvDatosEstadoRips", .field = "EstadoRips", .caption = "EstadoRips", .hidden = true},
                {.objectName = "tvDatosCausaEst", .field = "CausaEst", .caption = "CausaEst", .hidden = true}},
    .keyFields = {"TipoDocId", "Documento"},
    .gates = {{.rule = fixedRule(kPackageInvoicingLibrary, "ADT"), .withheld = ActionSet(0, {"acAsignar"})},
              {.rule = fixedRule(kPackageInvoicingLibrary, "REV"), .withheld = ActionSet(0, {"acRevisar", "acFacturaE"})},
              {.rule = fixedRule(kPackageInvoicingLibrary, "FEC"), .withheld = ActionSet(0, {"acFacturaEFecha"})},
              {.rule = fixedRule(kPackageInvoicingLibrary, "DPQ"), .withheld = ActionSet(0, {"acDesempaquetar"})},
              {.rule = fixedRule(kPackageInvoicingLibrary, "DSG"), .withheld = ActionSet(0, {"acDiseno"})}},
    .dblClick = CatalogListSpec::Dbl::None,
    .addMenu = true,
    .excelName = "Facturas",
    .style = estiloFactura,
    .dataModule = makePackageInvoicingData,
};

const PrintBinding kInforme{.code = "PACKAGEINVOICINGFACT",
                            .datasets = {{.userName = "Informe", .dataset = "tbInforme"},
                                         {.userName = "Empresa", .dataset = "tbEmpresa"},
                                         {.userName = "Params", .dataset = "tbParams"}}};

QString texto(const GridRecord& r, const char* field)
{
    return r.Values(QString::fromLatin1(field)).toString();
}

// "La Factura FV-10"
QString factura(const GridRecord& r)
{
    return QStringLiteral("La Factura ") + DocKey{texto(r, "TipoDocId"), texto(r, "Documento").toLongLong()}.text();
}

} // namespace

TfrmPackageInvoicingView::TfrmPackageInvoicingView(QObject* AOwner)
    : CatalogListForm(kView, AOwner), FFormFind(kPackageInvoicingLibrary, QStringLiteral("TfrmPackageInvoicingFind"))
{
    FFormFind.emptyReloads = true;
    FFormFind.emptyLeavesNoRow = true;
    FSeleccion = new SelectionDataset(QStringLiteral("tbRegistro"),
                                      {TFieldDef("TipoDocId", ftString, 4), TFieldDef("Documento", ftInteger)}, this);
}

TfrmPackageInvoicingView::~TfrmPackageInvoicingView() = default;

TdmPackageInvoicing* TfrmPackageInvoicingView::dm() const
{
    return static_cast<TdmPackageInvoicing*>(dmLocal);
}

void TfrmPackageInvoicingView::createActions()
{
    acBuscar = addSearchAction([this] { acBuscarExecute(); });
    const auto make = [this](const char* name, const char* caption, const char* image, int tag, std::function<void()> run) {
        Action* a = FormHelpers::addAction(*acManager, this, QLatin1String(name), QString::fromUtf8(caption),
                                           QLatin1String(image), tag);
        a->setExecuteHandler([run = std::move(run)](Action&) { run(); });
        return a;
    };
    const auto conFila = [this](Action& a) { a.setEnabled(a.hasExecuteHandler() && hasRow()); };
    acAsignar = make("acAsignar", "Asignar Auditor", "edit", 0, [this] { acAsignarExecute(); });
    acAsignar->setUpdateHandler(conFila);
    acRevisar = make("acRevisar", "Revisar Factura", "book", 0, [this] { acRevisarExecute(); });
    acRevisar->setUpdateHandler(conFila);
    acDesempaquetar = make("acDesempaquetar", "DesEmpaquetar", "unBook", 0, [this] { acDesempaquetarExecute(); });
    acDesempaquetar->setUpdateHandler(conFila);
    acFacturaE = make("acFacturaE", "Pasar a Factura Electrónica", "xml", 0, [this] { acFacturaEExecute(); });
    acFacturaE->setShortcut(QKeySequence(Qt::Key_F2));
    acFacturaE->setUpdateHandler(conFila);
    acFacturaEFecha = make("acFacturaEFecha", "Pasar a Factura Electrónica (Fecha)", "xml", 0, [this] { acFacturaEFechaExecute(); });
    acFacturaEFecha->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F2));
    acFacturaEFecha->setUpdateHandler(conFila);
    acImprimir = make("acImprimir", "Imprimir", "print", 0, [this] { imprimir(0); });
    // One invoice at most: printing covers the filtered list, not a choice of rows.
    acImprimir->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && hasRow() && tvDatos->selectedRecordCount() < 2); });
    acPreliminar = make("acPreliminar", "Presentación Preliminar", "preview", 1, [this] { imprimir(1); });
    acPreliminar->setUpdateHandler([](Action& a) { a.setEnabled(true); });
    acDiseno = make("acDiseno", "Modificar Diseño", "design", 2, [this] { imprimir(2); });
    acDiseno->setUpdateHandler([](Action& a) { a.setEnabled(true); });

    addBarButton(acAsignar, QStringLiteral("btAsignar"), true);
    addBarButton(acRevisar, QStringLiteral("btRevisar"), false);
    addBarButton(acDesempaquetar, QStringLiteral("btDesempaquetar"), false);

    auto* mnImprimir = new QMenu(this);
    mnImprimir->setObjectName(QStringLiteral("mnImprimir"));
    mnImprimir->addActions({acImprimir, acPreliminar, acDiseno});
    Action* acMenuImprimir = make("acMenuImprimir", "Imprimir", "print", 0, [] {});
    acMenuImprimir->setMenu(mnImprimir);
    acMenuImprimir->setUpdateHandler([](Action& a) { a.setEnabled(true); });
    addBarButton(acMenuImprimir, QStringLiteral("btImprimir"), true);

    auto* mnFacturaE = new QMenu(this);
    mnFacturaE->setObjectName(QStringLiteral("mnFacturaE"));
    mnFacturaE->addActions({acFacturaE, acFacturaEFecha});
    Action* acMenuFacturaE = make("acMenuFacturaE", "FacturaE", "xml", 0, [] {});
    acMenuFacturaE->setMenu(mnFacturaE);
    acMenuFacturaE->setUpdateHandler([](Action& a) { a.setEnabled(true); });
    addBarButton(acMenuFacturaE, QStringLiteral("btFacturaE"), true);
}

void TfrmPackageInvoicingView::afterCreate(StringList&)
{
    tvDatos->setMultiSelect(true);
    if (TdmBase* session = dmData())
        FUsuarioId = session->svrParams().values(QStringLiteral("UsuarioId")).trimmed().toInt();
}

void TfrmPackageInvoicingView::afterLoad()
{
    // The focused row counts as chosen.
    if (hasRow() && tvDatos->selectionModel() && tvDatos->selectedRecordCount() == 0) {
        const QModelIndex current = tvDatos->selectionModel()->currentIndex();
        if (current.isValid())
            tvDatos->selectionModel()->select(current, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void TfrmPackageInvoicingView::reload()
{
    StringList none;
    doUpdateForm(none);
}

void TfrmPackageInvoicingView::acBuscarExecute()
{
    FFormFind.run(*this, dataset(QStringLiteral("tbParams")), [this] { reload(); });
}

void TfrmPackageInvoicingView::elegir(const QString& ANinguna, const std::function<void(const GridRecord&)>& ACheck)
{
    if (!hasRow() || tvDatos->selectedRecordCount() == 0)
        throw AppError(ANinguna);
    FSeleccion->fill(*tvDatos, SelectionDataset::Order::Selected, ACheck);
    if (FSeleccion->RecordCount() == 0)
        throw AppError(ANinguna);
}

void TfrmPackageInvoicingView::aplicarResultado(StringList& AResults)
{
    TClientDataSet* filas = getClientDataSet(AResults, QStringLiteral("Facturas"));
    dm()->aplicarFacturas(filas);
    tvDatos->refresh();
    updateActions();
}

void TfrmPackageInvoicingView::acAsignarExecute()
{
    int deOtros = 0;
    elegir(QStringLiteral("No se ha seleccionado ninguna factura para asignar Auditor"), [&](const GridRecord& r) {
        if (texto(r, "CausaEst") == QLatin1String("PAQ"))
            throw AppError(factura(r) + QStringLiteral(" ya se encuentra en un Paquete"));
        const QVariant auditor = r.Values(QStringLiteral("AuditorId"));
        if (auditor.isValid() && auditor.toInt() != FUsuarioId)
            ++deOtros;
    });
    if (deOtros > 0 &&
        MessageService::instance().messageDlg(
            QStringLiteral("Una o más Facturas están asignadas a otros Auditores. ¿Desea continuar?"), mtConfirmation,
            mbYesNo) != mrYes)
        return;
    StringList params;
    params.addObject(QStringLiteral("Factura"), FSeleccion);
    FormHelpers::showModalForm(*this, kPackageInvoicingLibrary, QStringLiteral("TfrmPackageInvoicingAudt"), params,
                               [this](StringList& r) { aplicarResultado(r); });
}

void TfrmPackageInvoicingView::acRevisarExecute()
{
    elegir(QStringLiteral("No se ha seleccionado ninguna factura para asignar Auditor"), [&](const GridRecord& r) {
        if (texto(r, "CausaEst") == QLatin1String("PAQ"))
            throw AppError(factura(r) + QStringLiteral(" ya se encuentra en un Paquete."));
        const QVariant auditor = r.Values(QStringLiteral("AuditorId"));
        if (!auditor.isValid())
            throw AppError(factura(r) + QStringLiteral(" no tiene un auditor asignado"));
        if (auditor.toInt() != FUsuarioId)
            throw AppError(factura(r) + QStringLiteral(" pertenece a otro Auditor"));
    });
    StringList params;
    params.addObject(QStringLiteral("Facturas"), FSeleccion);
    FormHelpers::showModalForm(*this, kPackageInvoicingLibrary, QStringLiteral("TfrmPackageInvoicingRevs"), params,
                               [this](StringList& r) { aplicarResultado(r); });
}

void TfrmPackageInvoicingView::acDesempaquetarExecute()
{
    elegir(QStringLiteral("No se ha seleccionado ninguna factura para Desempaquetar"), [&](const GridRecord& r) {
        // A package closed for the service records is named before the invoice's own state.
        if (texto(r, "EstadoRips") == QLatin1String("CE"))
            throw AppError(QStringLiteral("El Paquete  ") + texto(r, "PaqueteInt") + QStringLiteral(" ") +
                           QStringLiteral(" no se puede Desempaquetar por tener Rips Generados"));
        if (texto(r, "CausaEst") != QLatin1String("PAQ"))
            throw AppError(factura(r) + QStringLiteral(" No está Empaquetada."));
        if (r.Values(QStringLiteral("AuditorId")).toInt() != FUsuarioId)
            throw AppError(factura(r) + QStringLiteral(" Pertenece a otro Auditor ."));
    });
    const QString pregunta = QStringLiteral("Está Seguro que desea desempaquetar   ") + QString::number(FSeleccion->RecordCount()) +
                             QStringLiteral(" ") + QStringLiteral(" Factura(s)?");
    if (MessageService::instance().messageDlg(pregunta, mtConfirmation, mbYesNo) != mrYes)
        return;
    dm()->aplicarFacturas(dm()->desempaquetar(*FSeleccion));
    tvDatos->refresh();
    updateActions();
}

void TfrmPackageInvoicingView::aprobarFE(const QDateTime& AFecha)
{
    if (!hasRow())
        return;
    FSeleccion->fill(*tvDatos, SelectionDataset::Order::Selected);
    const int foco = tbDatos()->RecNo();
    const QString error = dm()->aprobarFacturaFE(*FSeleccion, AFecha);
    // The focused row chosen again (under its new key).
    if (foco > 0 && foco <= tbDatos()->RecordCount())
        tvDatos->focusRecNo(foco);
    tvDatos->refresh();
    updateActions();
    if (!error.isEmpty())
        MessageService::instance().messageDlg(error, mtError, mbOK);
}

void TfrmPackageInvoicingView::acFacturaEExecute()
{
    aprobarFE(QDateTime());
}

void TfrmPackageInvoicingView::acFacturaEFechaExecute()
{
    if (!FFechaFE.isValid())
        FFechaFE = naive::today();
    StringList params;
    params.add(QStringLiteral("FechaDoc=") + DateToStr(FFechaFE));
    QDateTime elegida;
    FormHelpers::showModalForm(*this, kPackageInvoicingLibrary, QStringLiteral("TfrmPackageInvoicingCFec"), params,
                               [&elegida](StringList& r) { elegida = StrToDate(r.values(QStringLiteral("FechaDoc"))); });
    if (!elegida.isValid())
        return;
    FFechaFE = elegida;
    aprobarFE(FFechaFE);
}

void TfrmPackageInvoicingView::imprimir(int ATag)
{
    TdmBase* session = dmData();
    if (!session)
        return;
    auto dmPrint = std::make_unique<TdmPrint>(this);
    dmPrint->setServerConn(dmLocal->svrCont, session->getEmpresaId());
    TdmPackageInvoicing* data = dm();
    data->getDatosEmpresa();
    // Every row that passes the grid's filter, whatever is chosen.
    TClientDataSet* lista = tbDatos();
    TClientDataSet* informe = data->tbInforme;
    informe->Close();
    informe->FieldDefs().Clear();
    for (int i = 0; i < lista->FieldCount(); ++i) {
        const TField* f = lista->Fields(i);
        informe->FieldDefs().Add(f->FieldName(), f->DataType(), f->Size());
    }
    informe->CreateDataSet();
    const int foco = lista->RecNo();
    {
        FormHelpers::ScopeExit volver([lista, foco] {
            if (foco > 0 && foco <= lista->RecordCount())
                lista->SetRecNo(foco);
        });
        lista->DisableControls();
        FormHelpers::ScopeExit habilitar([lista] { lista->EnableControls(); });
        for (int recNo : tvDatos->filteredRecNos()) {
            lista->SetRecNo(recNo);
            AppendRecordCDS(lista, informe);
        }
    }
    QStringList orden;
    for (const char* f : {"EntidadId", "ContratoId", "TipoDocId", "Documento"})
        if (informe->FindField(QString::fromLatin1(f)))
            orden << QString::fromLatin1(f);
    informe->SetIndexFieldNames(orden.join(QLatin1Char(';')));
    informe->First();
    if (!data->tbParams->Active())
        data->tbParams->CreateDataSet();
    runPrintBinding(*dmPrint, kInforme, [data](const QString& name) { return data->dataset(name); }, ATag,
                    designOptions(*acDiseno));
}

QUORLA_REGISTER_FORM(TfrmPackageInvoicingView);
