#include "health/insurerauthorizations/frmInsurerAuthorizationsImprUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/insurerauthorizations/dmInsurerAuthorizationsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QBuffer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kSinDocumento =
    QStringLiteral("No fue posible generar el documento: el informe no tiene diseño o no produjo páginas.");

} // namespace

TfrmInsurerAuthorizationsImpr::TfrmInsurerAuthorizationsImpr(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmInsurerAuthorizationsImpr"));
    setCaption(QStringLiteral("Autorización E.P.S."));
    resize(560, 240);
    auto* v = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    v->addLayout(grid);
    const auto fila = [&](int row, const char* text, QLabel*& value, const char* name) {
        grid->addWidget(new QLabel(QString::fromUtf8(text), this), row, 0);
        value = new QLabel(this);
        value->setObjectName(QLatin1String(name));
        grid->addWidget(value, row, 1);
    };
    fila(0, "Paciente :", lbNombreBen, "lbNombreBen");
    fila(1, "Aseguradora :", lbNombreFdo, "lbNombreFdo");
    fila(2, "e-Mail :", lbEMail, "lbEMail");
    cbFormato = new ImageComboBox(this, QStringLiteral("cbFormato"));
    cbFormato->Items().Add(QStringLiteral("Formato no Definido"), 0);
    cbFormato->Items().Add(QStringLiteral("Autorización Ingreso a Urgencias"), 1);
    cbFormato->Items().Add(QStringLiteral("Autorización Procedimientos"), 2);
    cbFormato->setEnabled(false);
    grid->addWidget(new QLabel(QStringLiteral("Formato :"), this), 3, 0);
    grid->addWidget(cbFormato, 3, 1);
    grid->setColumnStretch(1, 1);
    v->addStretch(1);

    mnImprimir = new QMenu(this);
    mnImprimir->setObjectName(QStringLiteral("mnImprimir"));
    const auto item = [this](const char* name, const char* text) {
        QAction* a = mnImprimir->addAction(QString::fromUtf8(text));
        a->setObjectName(QLatin1String(name));
        return a;
    };
    mmImprimir = item("mmImprimir", "Imprimir Autorización");
    mmPreliminar = item("mmPreliminar", "Presentación Preliminar");
    mmEnviar = item("mmEnviar", "Enviar por correo electrónico");
    mmVista = item("mmVista", "Vista de Datos");
    mnImprimir->addSeparator();
    mmDiseno = item("mmDiseno", "Modificar Diseño");
    QPointer<TfrmInsurerAuthorizationsImpr> self(this);
    const auto on = [this, self](QAction* a, std::function<void()> fn) {
        connect(a, &QAction::triggered, this, [self, fn] {
            if (self)
                guarded(fn);
        });
    };
    on(mmImprimir, [this] { ImprimirClick(0); });
    on(mmPreliminar, [this] { ImprimirClick(1); });
    on(mmEnviar, [this] { Enviaro1Click(); });
    on(mmVista, [this] { mmvistaClick(); });
    on(mmDiseno, [this] { ImprimirClick(2); });

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    btImprimir = new QToolButton(this);
    btImprimir->setObjectName(QStringLiteral("btImprimir"));
    btImprimir->setText(QStringLiteral("Imprimir"));
    btImprimir->setMenu(mnImprimir);
    btImprimir->setPopupMode(QToolButton::MenuButtonPopup);
    connect(btImprimir, &QToolButton::clicked, this, [self] {
        if (self)
            guarded([&] { self->ImprimirClick(0); });
    });
    botones->addWidget(btImprimir);
    btCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btCancelar->setObjectName(QStringLiteral("btCancelar"));
    connect(btCancelar, &QPushButton::clicked, this, [this] { Close(mrCancel); });
    botones->addWidget(btCancelar);
    v->addLayout(botones);
    setFocusCtl(btImprimir);
}

void TfrmInsurerAuthorizationsImpr::doCreateForm(StringList& AParams)
{
    dmPrint = new TdmPrint(this);
    dmLocal = new TdmInsurerAuthorizations(this);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para imprimir la autorización."));
    dmLocal->setConexion(*dm);
    VerificarPermisos();
    bool ok = false;
    FAutorizaId = AParams.values(QStringLiteral("AutorizaId")).trimmed().toLongLong(&ok);
    if (!ok)
        FAutorizaId = 0;
    dmPrint->setServerConn(dmLocal->svrCont, dm->getEmpresaId());
    CargarDatosInforme();
    // Without its record the print would be a blank form that could be mailed as the patient's.
    if (!dmLocal->tbAutoriza->Active() || dmLocal->tbAutoriza->IsEmpty())
        throw AppError(QStringLiteral("El servidor no devolvió la autorización %1.").arg(FAutorizaId));
    MostrarDatosIngreso();
    PrepararInforme();
}

void TfrmInsurerAuthorizationsImpr::VerificarPermisos()
{
    TdmBase& dm = *dmData();
    const QString dsg = QStringLiteral("DSG");
    if (versionBelow(dm.sessionText(QStringLiteral("VERSION")), QStringLiteral("4.0")))
        FDiseno = dm.getPermiso(kInsurerAuthorizationsLibrary, dsg);
    else
        FDiseno = dm.getPermiso(QStringLiteral("INSURERAUTHORIZATIONSAIU"), dsg) ||
                  dm.getPermiso(QStringLiteral("INSURERAUTHORIZATIONSAPR"), dsg);
    mmDiseno->setEnabled(FDiseno);
}

void TfrmInsurerAuthorizationsImpr::CargarDatosInforme()
{
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getAutorizacionImpr"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("AutorizaId"), int64_t(FAutorizaId));
    call->getDataSet(dmLocal->tbAutoriza, nullptr, QStringLiteral("result"), true, true);
    call->getDataSet(dmLocal->tbDetalle, nullptr, QStringLiteral("Detalle"), false, true);
    call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false, true);
    call->getDataSet(dmLocal->tbIngreso, nullptr, QStringLiteral("Ingreso"), false, true);
    call->getDataSet(dmLocal->tbConsulta, nullptr, QStringLiteral("Consulta"), false, true);
}

void TfrmInsurerAuthorizationsImpr::MostrarDatosIngreso()
{
    TClientDataSet* a = dmLocal->tbAutoriza;
    lbNombreBen->setText(FormHelpers::fieldText(a, QStringLiteral("NombreBen")));
    lbNombreFdo->setText(FormHelpers::fieldText(a, QStringLiteral("NombreFdo")));
    lbEMail->setText(FormHelpers::fieldText(a, QStringLiteral("EMail")));
    if (!FormHelpers::selectValue(cbFormato, FormHelpers::fieldInt(a, QStringLiteral("TipoAutId"))))
        cbFormato->setItemIndex(0);
}

void TfrmInsurerAuthorizationsImpr::PrepararInforme()
{
    const QString tipo = FormHelpers::fieldText(dmLocal->tbAutoriza, QStringLiteral("TipoAutId"));
    FProcedimiento = tipo == QLatin1String("1") ? 2 : tipo == QLatin1String("2") ? 3 : 0;
    const PrintBinding binding{
        .code = QStringLiteral("INSURERAUTHORIZATIONSAUT") + tipo,
        .datasets = {{.userName = QStringLiteral("Autorizacion"), .dataset = QStringLiteral("tbAutoriza"),
                      .slot = QStringLiteral("dbDatos1")},
                     {.userName = QStringLiteral("Detalle"), .dataset = QStringLiteral("tbDetalle"),
                      .slot = QStringLiteral("dbDatos2")},
                     {.userName = QStringLiteral("Ingreso"), .dataset = QStringLiteral("tbIngreso"),
                      .slot = QStringLiteral("dbDatos7")},
                     {.userName = QStringLiteral("Consulta"), .dataset = QStringLiteral("tbConsulta"),
                      .slot = QStringLiteral("dbDatos4")},
                     {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")}}};
    bindPrintBinding(*dmPrint, binding, [this](const QString& AName) { return dmLocal->dataset(AName); });
}

void TfrmInsurerAuthorizationsImpr::ImprimirClick(int ATag)
{
    PrintActionOptions options;
    options.canDesign = [this] { return FDiseno; };
    RunPrintAction(*dmPrint, ATag, options);
}

void TfrmInsurerAuthorizationsImpr::Enviaro1Click()
{
    report::Report& r = *dmPrint->frInforme;
    // Nothing is mailed without a document to send.
    if (!r.prepare() || r.preparedPages() == 0)
        throw AppError(kSinDocumento);
    QByteArray pdf;
    {
        QBuffer out(&pdf);
        out.open(QIODevice::WriteOnly);
        r.exportPdf(out);
    }
    QBuffer archivo(&pdf);
    archivo.open(QIODevice::ReadOnly);
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("NotificarAutXCorreo"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("AutorizaId"), int64_t(FAutorizaId));
        call->AddParam(QStringLiteral("Archivo"), &archivo);
        call->AddParam(QStringLiteral("Asunto"), QStringLiteral("Autorización Urgencias"));
        call->ExecuteUpdate();
    }
    MessageService::instance().showMessage(
        QStringLiteral("Se ha enviado la solicitud por correo electrónico a la cuenta o cuentas de correo registrados para "
                       "la Entidad. (") +
        lbEMail->text() + QLatin1Char(')'));
}

void TfrmInsurerAuthorizationsImpr::mmvistaClick()
{
    VerificarOnExits();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getAutorizacionPlano"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("AutorizaId"), int64_t(FAutorizaId));
        call->AddParam(QStringLiteral("Procedimiento"), FProcedimiento);
        call->getDataSet(dmLocal->tbInforme, nullptr, QStringLiteral("result"), true, true);
    }
    StringList params;
    params.addObject(QStringLiteral("Informe"), dmLocal->tbInforme);
    params.add(QStringLiteral("AutorizaId=%1").arg(FAutorizaId));
    params.add(QStringLiteral("Procedimiento=%1").arg(FProcedimiento));
    FormHelpers::showModalForm(*this, QStringLiteral("INSURERAUTHORIZATIONSATS"), QStringLiteral("TfrmInsurerAuthorizationsAutD"),
                               params);
    setFocusCtl(btImprimir);
}

QUORLA_REGISTER_FORM(TfrmInsurerAuthorizationsImpr);
