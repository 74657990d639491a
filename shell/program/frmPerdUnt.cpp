#include "shell/program/frmPerdUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "framework/formfoundation/FormHelpers.h"
#include "shell/program/ShellUtilsUnt.h"
#include "shell/program/StringListHolder.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QUORLA_REGISTER_FORM(TfrmPerd);

using namespace FormHelpers;

TfrmPerd::TfrmPerd(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPerd"));
    setCaption(QStringLiteral("Configuración"));
    tbTrabajo = new TClientDataSet(QStringLiteral("tbTrabajo"), this);

    auto* v = new QVBoxLayout(this);
    pcDatos = new PageControl(this, QStringLiteral("pcDatos"));
    tsPeriodo = pcDatos->addSheet(QStringLiteral("tsPeriodo"), QStringLiteral(" Periodo "));
    auto* fp = new QFormLayout(tsPeriodo);
    auto* help = new QLabel(QStringLiteral("El periodo (mes y año) especificado es usado como filtro inicial en las "
                                           "diferentes consultas de documentos"),
                            tsPeriodo);
    help->setWordWrap(true);
    fp->addRow(help);
    cbPerMes = new ImageComboBox(tsPeriodo, QStringLiteral("cbPerMes"));
    for (int m = 1; m <= 12; ++m)
        cbPerMes->Items().Add(ShellUtils::monthName(m), m);
    edPerAno = new SpinEdit(tsPeriodo, QStringLiteral("edPerAno"));
    edPerAno->setRange(1900, 9999);
    auto* perRow = new QHBoxLayout;
    perRow->addWidget(cbPerMes, 1);
    perRow->addWidget(edPerAno);
    fp->addRow(QStringLiteral("Periodo :"), perRow);
    cbSucursalId = new ImageComboBox(tsPeriodo, QStringLiteral("cbSucursalId"));
    fp->addRow(QStringLiteral("Sucursal :"), cbSucursalId);

    tsSalud = pcDatos->addSheet(QStringLiteral("tsSalud"), QStringLiteral("Gestión Salud"));
    auto* fs = new QFormLayout(tsSalud);
    dbTipoSerId = new ImageComboBox(tsSalud, QStringLiteral("dbTipoSerId"));
    fs->addRow(QStringLiteral("Servicio :"), dbTipoSerId);
    dbSedeId = new TextEdit(tsSalud, QStringLiteral("dbSedeId"));
    dbSedeId->setCharCase(TEditCharCase::ecUpperCase);
    lbNombreSede = new Label(QString(), tsSalud, QStringLiteral("lbNombreSede"));
    auto* sedeRow = new QHBoxLayout;
    sedeRow->addWidget(dbSedeId);
    sedeRow->addWidget(lbNombreSede, 1);
    fs->addRow(QStringLiteral("Sede Atención :"), sedeRow);
    dbUbicacionId = new TextEdit(tsSalud, QStringLiteral("dbUbicacionId"));
    dbUbicacionId->setCharCase(TEditCharCase::ecUpperCase);
    lbNombreUbc = new Label(QString(), tsSalud, QStringLiteral("lbNombreUbc"));
    auto* ubcRow = new QHBoxLayout;
    ubcRow->addWidget(dbUbicacionId);
    ubcRow->addWidget(lbNombreUbc, 1);
    fs->addRow(QStringLiteral("Ubicación :"), ubcRow);
    dbPerfilSld = new ImageComboBox(tsSalud, QStringLiteral("dbPerfilSld"));
    // Designed items; the server's list replaces them.
    dbPerfilSld->Items().Add(QStringLiteral("Enfermera(o) Jefe"), QStringLiteral("EJ"));
    dbPerfilSld->Items().Add(QStringLiteral("Enfermera(o) Triage"), QStringLiteral("ET"));
    dbPerfilSld->Items().Add(QStringLiteral("Médico General"), QStringLiteral("MG"));
    dbPerfilSld->Items().Add(QStringLiteral("Médico Especialista"), QStringLiteral("ME"));
    dbPerfilSld->Items().Add(QStringLiteral("Facturador"), QStringLiteral("FC"));
    fs->addRow(QStringLiteral("Vista de Datos :"), dbPerfilSld);
    v->addWidget(pcDatos);

    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);

    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    dbTipoSerId->OnChange = [this] { dbTipoSerIdPropertiesChange(); };
    FSedeCheck = CodeCheck{
        .objectName = "dbSedeId",
        .method = "getSedeXCodigo",
        .params = {{.src = CodeCheckParam::Text, .name = "CodigoSede"}},
        .trimText = true,
        .refusals = {{.kind = CodeRefusal::NoRow, .message = "El código de sede especificado no fue encontrado"}},
        .tagField = "SedeId",
        .labelObject = "lbNombreSede",
        .labelField = "NombreSede",
    };
    FUbicacionCheck = CodeCheck{
        .objectName = "dbUbicacionId",
        .method = "getUbicacionXCodigo",
        .params = {{.src = CodeCheckParam::Text, .name = "CodigoUbc"}},
        .trimText = true,
        .refusals = {{.kind = CodeRefusal::NoRow, .message = "El código de ubicación especificado no fue encontrado"}},
        .tagField = "UbicacionId",
        .labelObject = "lbNombreUbc",
        .labelField = "NombreUbc",
        // The location must belong to the service chosen above it.
        .refuseIf = [this](TClientDataSet& reply) {
            if (fieldText(&reply, QStringLiteral("TipoSerId")) == dbTipoSerId->editValue().toString())
                return QString();
            return QStringLiteral("La ubicación especificada no corresponde al Servicio ") + dbTipoSerId->currentText();
        },
    };
    dbSedeId->OnValidate = [this](QVariant& d, QString& t, bool& e) { dbSedeIdPropertiesValidate(d, t, e); };
    dbUbicacionId->OnValidate = [this](QVariant& d, QString& t, bool& e) { dbUbicacionIdPropertiesValidate(d, t, e); };
}

bool TfrmPerd::saludVisible() const { return tsSalud->TabVisible(); }

void TfrmPerd::doCreateForm(StringList& AParams)
{
    svrCont = dmData()->getConexion(QStringLiteral("client"));
    svrFind = dmData()->getConexion(QStringLiteral("Find"));
    const int line = AParams.indexOf(QStringLiteral("Modulos"));
    FModulos = line >= 0 ? StringListHolder::of(AParams.objects(line)) : nullptr;
    FActiveTab = AParams.values(QStringLiteral("ActiveTab"));

    const bool salud = FModulos && !FModulos->values(QStringLiteral("4")).isEmpty();
    tsSalud->setTabVisible(salud);
    pcDatos->setActivePage(salud && FActiveTab == QLatin1String("4") ? static_cast<QWidget*>(tsSalud)
                                                                     : static_cast<QWidget*>(tsPeriodo));

    {
        TTCPClientCall call(*svrCont, QStringLiteral("getConfigParams"), QStringLiteral("TConsole"));
        call->getDataSet(tbTrabajo, nullptr, QStringLiteral("TipoServicio"), true, true);
        fillImageCombo(dbTipoSerId, tbTrabajo, QStringLiteral("NombreTSer"), QStringLiteral("TipoSerId"));
        call->getDataSet(tbTrabajo, nullptr, QStringLiteral("Perfiles"), false, true);
        fillImageCombo(dbPerfilSld, tbTrabajo, QStringLiteral("NombrePrf"), QStringLiteral("PerfilId"));
        call->getDataSet(tbTrabajo, nullptr, QStringLiteral("Sucursales"), false, true);
        fillImageCombo(cbSucursalId, tbTrabajo, QStringLiteral("NombreSuc"), QStringLiteral("SucursalId"));
    }

    TClientDataSet* prm = dmData()->tbSessionPrm;
    QDate fecha = naive::fromWallClock(Clock::instance().now()).date();
    if (prm && prm->Active() && !prm->IsEmpty()) {
        if (TField* f = prm->FindField(QStringLiteral("FechaIni")); f && !f->IsNull() && naive::toSerial(f->AsDateTime()) > 0)
            fecha = f->AsDateTime().date();
    }
    selectValue(cbPerMes, fecha.month());
    edPerAno->setValueByCode(fecha.year());
    selectValue(cbSucursalId, fieldText(prm, QStringLiteral("SucursalId")));
    if (salud && prm && prm->Active() && prm->FindField(QStringLiteral("SedeId"))) {
        selectValue(dbTipoSerId, fieldText(prm, QStringLiteral("TipoSerId")));
        selectValue(dbPerfilSld, fieldText(prm, QStringLiteral("PerfilSld")));
        dbSedeId->setTag(fieldInt(prm, QStringLiteral("SedeId")));
        dbSedeId->setText(fieldText(prm, QStringLiteral("CodigoSede")));
        lbNombreSede->setText(fieldText(prm, QStringLiteral("NombreSede")));
        dbUbicacionId->setTag(fieldInt(prm, QStringLiteral("UbicacionId")));
        dbUbicacionId->setText(fieldText(prm, QStringLiteral("CodigoUbc")));
        lbNombreUbc->setText(fieldText(prm, QStringLiteral("NombreUbc")));
    }
    setFocusCtl(cbPerMes);
}

void TfrmPerd::clearUbicacion()
{
    dbUbicacionId->setText(QString());
    dbUbicacionId->setTag(0);
    lbNombreUbc->setText(QString());
}

void TfrmPerd::dbTipoSerIdPropertiesChange() { clearUbicacion(); }

CodeCheckEnv TfrmPerd::checkEnv()
{
    CodeCheckEnv env;
    env.conn = svrCont;
    env.dataset = [this](const QString&) { return tbTrabajo; };
    env.form = this;
    return env;
}

namespace {

void reportCheck(const QString& refused, QString& ErrorText, bool& Error)
{
    if (refused.isEmpty())
        return;
    ErrorText = refused;
    Error = true;
}

} // namespace

void TfrmPerd::dbSedeIdPropertiesValidate(QVariant& DisplayValue, QString& ErrorText, bool& Error)
{
    if (DisplayValue.toString().trimmed().isEmpty())
        return;
    clearUbicacion();
    reportCheck(runCodeCheck(FSedeCheck, checkEnv(), *dbSedeId, DisplayValue.toString()), ErrorText, Error);
}

void TfrmPerd::dbUbicacionIdPropertiesValidate(QVariant& DisplayValue, QString& ErrorText, bool& Error)
{
    dbUbicacionId->setTag(0);
    reportCheck(runCodeCheck(FUbicacionCheck, checkEnv(), *dbUbicacionId, DisplayValue.toString()), ErrorText, Error);
}

void TfrmPerd::btAceptarClick()
{
    verifyEdits({dbSedeId, dbUbicacionId});
    const int mes = cbPerMes->editValue().isValid() ? cbPerMes->editValue().toInt() : 1;
    const ShellUtils::Period p = ShellUtils::periodFor(mes, edPerAno->Value());
    const int sucursal = cbSucursalId->editValue().isValid() ? cbSucursalId->editValue().toInt() : 0;
    QString tipoSer, perfil;
    int sede = 0;
    if (saludVisible()) {
        sede = int(dbSedeId->Tag());
        tipoSer = dbTipoSerId->editValue().isValid() ? dbTipoSerId->editValue().toString() : QStringLiteral("E");
        perfil = dbPerfilSld->editValue().isValid() ? dbPerfilSld->editValue().toString() : QStringLiteral("MG");
    }
    {
        TTCPClientCall call(*svrCont, QStringLiteral("ActualizarConfigParams"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("TipoSerId"), tipoSer);
        call->AddParam(QStringLiteral("SedeId"), sede);
        call->AddParam(QStringLiteral("UbicacionId"), int(dbUbicacionId->Tag()));
        call->AddParam(QStringLiteral("PerfilSld"), perfil);
        call->AddParam(QStringLiteral("SucursalId"), sucursal);
        call->AddParam(QStringLiteral("PeriodoId"), p.PeriodoId);
        call->AddParam(QStringLiteral("FechaIni"), p.FechaIni);
        call->AddParam(QStringLiteral("FechaFin"), p.FechaFin);
        call->getDataSet(dmData()->tbSessionPrm, nullptr, QString(), true, true);
    }
    AddResultParam(QStringLiteral("Params"), static_cast<QObject*>(dmData()->tbSessionPrm), true);
    setModalResult(mrOk);
}
