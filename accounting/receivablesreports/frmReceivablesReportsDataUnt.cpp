// The open items of a run as data ("Documentos de Cartera"): the value, payments and
// balance of each item, and in the by-age variants the current part and the age
// buckets titled from the company's limits. Receivables by age also asks the server to
// e-mail the customers about documents about to fall due or overdue.
#include "accounting/receivablesreports/frmReceivablesReportsDataUnt.h"

#include "accounting/receivablescommon/ReceivablesFields.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/ToolBar.h"

#include <QMenu>
#include <QToolButton>

#include <memory>

namespace {

const QString kMoneda = QStringLiteral(",0.00;-,0.00;#");

SpecList<ReportColumn> columnas()
{
    SpecList<ReportColumn> c{
        {.field = "DocumentoNro", .caption = "Documento", .objectName = "tvDatosDocumento", .footer = ReportSummary::Count,
         .groupFooter = ReportSummary::Count, .summaryFormat = "0"},
        {.field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
        {.field = "Soporte", .caption = "Soporte"},
        {.field = "NumeroNit", .caption = "Identificación"},
        {.field = "NombreTerc", .caption = "Nombre del Tercero"},
        {.field = "ValorDocCalc", .caption = "Valor Documento", .objectName = "tvDatosValorDoc", .format = kMoneda,
         .footer = ReportSummary::Sum, .groupFooter = ReportSummary::Sum},
        {.field = "AbonosCalc", .caption = "Abonos", .objectName = "tvDatosMovtoDoc", .format = kMoneda,
         .footer = ReportSummary::Sum, .groupFooter = ReportSummary::Sum},
        {.field = "SaldoDocCalc", .caption = "Saldo Documento", .objectName = "tvDatosSaldoDoc",
         .format = ",0.00;(,0.00);#", .footer = ReportSummary::Sum, .groupFooter = ReportSummary::Sum},
        {.field = "Vencimiento", .caption = "Vencimiento", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
        {.field = "FechaRad", .caption = "Radicación", .format = "dd/mm/yyyy"},
        {.field = "Estado", .caption = "Estado", .hidden = true},
        {.field = "Corriente", .caption = "Corriente", .format = kMoneda, .hidden = true, .footer = ReportSummary::Sum,
         .groupFooter = ReportSummary::Sum}};
    for (int n = 1; n <= 6; ++n)
        c.append(ReportColumn{.field = QStringLiteral("SaldoDoc%1").arg(n), .caption = QStringLiteral("Edad %1").arg(n),
                              .format = kMoneda, .hidden = true, .footer = ReportSummary::Sum,
                              .groupFooter = ReportSummary::Sum});
    c.append(ReportColumn{.field = "FechaEmi", .caption = "F. Emisión", .format = "dd/mm/yyyy", .hidden = true});
    c.append(ReportColumn{.field = "Descripcion", .caption = "Concepto / Descripción"});
    c.append(ReportColumn{.field = "CuentaId", .caption = "Cuenta Contable"});
    return c;
}

const ReportGridSpec kDocumentos{.formClass = "TfrmReceivablesReportsData",
                                 .caption = "Documentos de Cartera",
                                 .columns = columnas(),
                                 .excelName = "Documentos_Cartera",
                                 .toolbarCaption = "Cartera",
                                 .sumFormat = ",0.00;-,0.00",
                                 .showFooter = true};

// The variants' captions and whose items they are.
struct VistaVariante {
    const char* informe;
    const char* caption;
    bool clientes;
    bool edades;
};
constexpr VistaVariante kVistas[] = {{"CC", "Proyección Recaudo", true, false}, {"SC", "Saldos de Cartera", true, false},
                                     {"EC", "Cartera por Edades", true, true},  {"CP", "Proyección Pagos", false, false},
                                     {"SP", "Saldos de CxP", false, false},     {"EP", "CxP por Edades", false, true}};

} // namespace

TfrmReceivablesReportsData::TfrmReceivablesReportsData(QObject* AOwner) : ReportResultGridForm(kDocumentos, AOwner) {}

void TfrmReceivablesReportsData::afterCreate()
{
    acPreventivo = new Action(QStringLiteral("acPreventivo"), QStringLiteral("Correo Preventivo (Corriente)"), this);
    acVencida = new Action(QStringLiteral("acVencida"), QStringLiteral("Correo Cartera Vencida"), this);
    connect(acPreventivo, &QAction::triggered, this, [this] {
        guarded([this] {
            notificar(QStringLiteral("P"), QStringLiteral("Confirma el envío de correo electrónico a los clientes notificando del "
                                                          "próximo vencimiento de los documentos seleccionados?"));
        });
    });
    connect(acVencida, &QAction::triggered, this, [this] {
        guarded([this] {
            notificar(QStringLiteral("V"), QStringLiteral("Confirma el envío de correo electrónico a los clientes notificando del "
                                                          "vencimiento de los documentos seleccionados (Cartera vencida)?"));
        });
    });
    auto* menu = new QMenu(this);
    menu->addAction(acPreventivo);
    menu->addAction(acVencida);
    // The menu's group, shown and hidden with it.
    QAction* grupo = tbMenu->addSeparator();
    grupo->setVisible(false);
    btGestionar = new QToolButton(tbMenu);
    btGestionar->setObjectName(QStringLiteral("btGestionar"));
    btGestionar->setText(QStringLiteral("Notificar Cartera"));
    btGestionar->setMenu(menu);
    btGestionar->setPopupMode(QToolButton::InstantPopup);
    if (TdmBase* dm = dmData(); dm && dm->ilImages && dm->getImageIndex(QStringLiteral("maile")) >= 0)
        btGestionar->setIcon(dm->ilImages->icon(dm->getImageIndex(QStringLiteral("maile"))));
    // The bar shows or hides the menu through the action it keeps for it.
    QAction* gestionar = tbMenu->addWidget(btGestionar);
    gestionar->setObjectName(QStringLiteral("acGestionar"));
    gestionar->setVisible(false);
    acPreventivo->setEnabled(false);
    acVencida->setEnabled(false);

    const TClientDataSet* empresa = object(QStringLiteral("Empresa"));
    if (const TField* dias = empresa && empresa->Active() ? empresa->FindField(QStringLiteral("DiasCPre")) : nullptr;
        dias && !dias->IsNull() && dias->AsInteger() > 0)
        FDiasCPre = dias->AsInteger();

    const TClientDataSet* params = object(QStringLiteral("Params"));
    if (ReceivablesFields::text(params, "TotalTerc") == QLatin1String("S"))
        for (const char* name : {"tvDatosDocumento", "tvDatosFechaDoc", "tvDatosVencimiento", "tvDatosDescripcion"})
            if (GridColumn* c = column(QLatin1String(name)))
                c->setVisible(false);
    const QString informe = ReceivablesFields::text(params, "Informe");
    for (const VistaVariante& v : kVistas) {
        if (informe != QLatin1String(v.informe))
            continue;
        setCaption(QString::fromUtf8(v.caption));
        column(QStringLiteral("tvDatosNumeroNit"))->setCaption(v.clientes ? QStringLiteral("Cliente") : QStringLiteral("Proveedor"));
        column(QStringLiteral("tvDatosNombreTerc"))
            ->setCaption(v.clientes ? QStringLiteral("Nombre del Cliente") : QStringLiteral("Nombre del Proveedor"));
        if (v.clientes)
            column(QStringLiteral("tvDatosFechaEmi"))->setVisible(true);
        if (v.edades)
            ConfigurarGrillaEdad();
        // Only customers are told of their documents.
        if (v.edades && v.clientes) {
            grupo->setVisible(true);
            gestionar->setVisible(true);
            acPreventivo->setEnabled(true);
            acVencida->setEnabled(true);
        }
    }
}

void TfrmReceivablesReportsData::ConfigurarGrillaEdad()
{
    const TClientDataSet* empresa = object(QStringLiteral("Empresa"));
    for (const char* name : {"tvDatosCorriente", "tvDatosSaldoDoc1", "tvDatosSaldoDoc2"})
        column(QLatin1String(name))->setVisible(true);
    // The buckets past the second follow the limits the company set; a company that set
    // none has the six default buckets, all shown with their titles.
    const auto limite = [empresa](int n) {
        const TField* f = empresa && empresa->Active() ? empresa->FindField(QStringLiteral("EdadCar%1").arg(n)) : nullptr;
        return f && !f->IsNull() ? f->AsCurrency() : Currency();
    };
    const bool sinLimites = limite(1) <= Currency();
    for (int n = 3; n <= 6; ++n)
        column(QStringLiteral("tvDatosSaldoDoc%1").arg(n))->setVisible(sinLimites || limite(n - 1) > Currency());
    for (int n = 1; n <= 6; ++n) {
        const QString titulo = ReceivablesFields::text(empresa, QStringLiteral("TituloEdad%1").arg(n).toLatin1().constData());
        column(QStringLiteral("tvDatosSaldoDoc%1").arg(n))->setCaption(titulo);
    }
}

void TfrmReceivablesReportsData::notificar(const QString& AModo, const QString& APregunta)
{
    if (MessageDlg(APregunta, mtConfirmation, mbYesNo) != mrYes)
        return;
    NotificarCorreo(AModo);
}

void TfrmReceivablesReportsData::NotificarCorreo(const QString& AModo)
{
    TClientDataSet* rows = tbInforme();
    TdmBase* dm = dmData();
    if (!rows || !rows->Active() || !dm)
        return;
    TTCPClient* conn = dm->getConexion(QStringLiteral("client"));
    if (!conn)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    const int actual = rows->RecNo();
    rows->DisableControls();
    const FormHelpers::ScopeExit restore([rows, actual] {
        if (actual > 0)
            rows->SetRecNo(actual);
        rows->EnableControls();
    });
    auto cartera = std::make_unique<TClientDataSet>();
    CreateFromDataSet(rows, cartera.get());
    const QDateTime ahora = naive::now();
    const qint64 limite = qint64(FDiasCPre) * 86400;
    // Only the rows the grid's filter lets through, in the order shown.
    for (int recNo : tvDatos->filteredRecNos()) {
        rows->SetRecNo(recNo);
        const TField* corriente = rows->FindField(QStringLiteral("Corriente"));
        const Currency valor = corriente && !corriente->IsNull() ? corriente->AsCurrency() : Currency();
        bool enviar = false;
        if (AModo == QLatin1String("V")) {
            enviar = valor == Currency();
        } else if (valor > Currency()) {
            const TField* vence = rows->FindField(QStringLiteral("Vencimiento"));
            enviar = vence && !vence->IsNull() && ahora.secsTo(vence->AsDateTime()) < limite;
        }
        if (enviar)
            AppendRecordCDS(rows, cartera.get());
    }
    TTCPClientCall call(*conn, QStringLiteral("EnviarCorreoCartera"), QStringLiteral("TContableInf"));
    call->AddParam(QStringLiteral("Cartera"), cartera.get());
    call->ExecuteUpdate();
}

QUORLA_REGISTER_FORM(TfrmReceivablesReportsData);
