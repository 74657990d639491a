#include "shell/common/WorkPlacePageUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QFormLayout>
#include <QHBoxLayout>

using namespace FormHelpers;

WorkPlacePage::WorkPlacePage(TfrmBase* form, QWidget* parent) : QWidget(parent), FForm(form)
{
    setObjectName(QStringLiteral("pnPuestoTrabajo"));
    auto* fs = new QFormLayout(this);
    dbTipoSerId = new ImageComboBox(this, QStringLiteral("dbTipoSerId"));
    fs->addRow(QStringLiteral("Servicio :"), dbTipoSerId);
    dbSedeId = new LookupComboBox(this, QStringLiteral("dbSedeId"));
    dbSedeId->Properties().CharCase = TEditCharCase::ecUpperCase;
    lbNombreSede = new Label(QString(), this, QStringLiteral("lbNombreSede"));
    auto* sedeRow = new QHBoxLayout;
    sedeRow->addWidget(dbSedeId);
    sedeRow->addWidget(lbNombreSede, 1);
    fs->addRow(QStringLiteral("Sede Atención :"), sedeRow);
    dbUbicacionId = new LookupComboBox(this, QStringLiteral("dbUbicacionId"));
    dbUbicacionId->Properties().CharCase = TEditCharCase::ecUpperCase;
    lbNombreUbc = new Label(QString(), this, QStringLiteral("lbNombreUbc"));
    auto* ubcRow = new QHBoxLayout;
    ubcRow->addWidget(dbUbicacionId);
    ubcRow->addWidget(lbNombreUbc, 1);
    fs->addRow(QStringLiteral("Ubicación :"), ubcRow);
    dbPerfilSld = new ImageComboBox(this, QStringLiteral("dbPerfilSld"));
    // Designed items; the server's list replaces them.
    dbPerfilSld->Items().Add(QStringLiteral("Enfermera(o) Jefe"), QStringLiteral("EJ"));
    dbPerfilSld->Items().Add(QStringLiteral("Enfermera(o) Triage"), QStringLiteral("ET"));
    dbPerfilSld->Items().Add(QStringLiteral("Médico General"), QStringLiteral("MG"));
    dbPerfilSld->Items().Add(QStringLiteral("Médico Especialista"), QStringLiteral("ME"));
    dbPerfilSld->Items().Add(QStringLiteral("Facturador"), QStringLiteral("FC"));
    fs->addRow(QStringLiteral("Vista de Datos :"), dbPerfilSld);

    // A new service leaves the location chosen for the old one behind.
    dbTipoSerId->OnChange = [this] { clearUbicacion(); };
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
    const auto report = [](const QString& refused, QString& errorText, bool& error) {
        if (refused.isEmpty())
            return;
        errorText = refused;
        error = true;
    };
    dbSedeId->OnValidate = [this, report](QVariant& value, QString& errorText, bool& error) {
        clearUbicacion();
        // A site taken away, or one the server does not know, takes the former site's id
        // and name with it (and the location within it); a site found brings its own.
        dbSedeId->setTag(0);
        lbNombreSede->setText(QString());
        if (value.toString().trimmed().isEmpty())
            return;
        report(runCodeCheck(FSedeCheck, checkEnv(), *dbSedeId, value.toString()), errorText, error);
    };
    dbUbicacionId->OnValidate = [this, report](QVariant& value, QString& errorText, bool& error) {
        dbUbicacionId->setTag(0);
        lbNombreUbc->setText(QString());
        if (value.toString().trimmed().isEmpty())
            return;
        report(runCodeCheck(FUbicacionCheck, checkEnv(), *dbUbicacionId, value.toString()), errorText, error);
    };
}

void WorkPlacePage::prepare(TTCPClient* client, TTCPClient* find, TClientDataSet* work)
{
    FClient = client;
    FWork = work;
    FFindHosp = new TFindHosp(FForm, find);
    // Gone before the combos it fills.
    FFindHosp->setProperty("deleteBeforeControls", true);
    FFindHosp->BuscarSede(dbSedeId);
    FFindHosp->BuscarUbicacion(dbUbicacionId, dbSedeId);
}

void WorkPlacePage::readConfigParams(TTCPClient& client, TClientDataSet* work)
{
    // Each list is read afresh: one the reply lacks must not be filled with the rows of
    // the one read before it.
    work->Close();
    client.getDataSet(work, nullptr, QStringLiteral("TipoServicio"), true, true);
    fillImageCombo(dbTipoSerId, work, QStringLiteral("NombreTSer"), QStringLiteral("TipoSerId"));
    work->Close();
    client.getDataSet(work, nullptr, QStringLiteral("Perfiles"), false, true);
    // Without the server's data views the form's own stay.
    if (work->Active())
        fillImageCombo(dbPerfilSld, work, QStringLiteral("NombrePrf"), QStringLiteral("PerfilId"));
    work->Close();
}

void WorkPlacePage::loadFrom(TClientDataSet* prm)
{
    selectValue(dbTipoSerId, fieldText(prm, QStringLiteral("TipoSerId")));
    selectValue(dbPerfilSld, fieldText(prm, QStringLiteral("PerfilSld")));
    dbSedeId->setText(fieldText(prm, QStringLiteral("CodigoSede")));
    dbSedeId->setTag(fieldInt(prm, QStringLiteral("SedeId")));
    lbNombreSede->setText(fieldText(prm, QStringLiteral("NombreSede")));
    dbUbicacionId->setText(fieldText(prm, QStringLiteral("CodigoUbc")));
    dbUbicacionId->setTag(fieldInt(prm, QStringLiteral("UbicacionId")));
    lbNombreUbc->setText(fieldText(prm, QStringLiteral("NombreUbc")));
}

void WorkPlacePage::activateLookups()
{
    if (FFindHosp)
        FFindHosp->setActive(true);
}

void WorkPlacePage::verify() { verifyEdits({dbSedeId, dbUbicacionId}); }

QString WorkPlacePage::tipoSerId() const
{
    return dbTipoSerId->editValue().isValid() ? dbTipoSerId->editValue().toString() : QStringLiteral("E");
}

int WorkPlacePage::sedeId() const { return int(dbSedeId->Tag()); }
int WorkPlacePage::ubicacionId() const { return int(dbUbicacionId->Tag()); }

QString WorkPlacePage::perfilSld() const
{
    return dbPerfilSld->editValue().isValid() ? dbPerfilSld->editValue().toString() : QStringLiteral("MG");
}

void WorkPlacePage::clearUbicacion()
{
    dbUbicacionId->setText(QString());
    dbUbicacionId->setTag(0);
    lbNombreUbc->setText(QString());
}

CodeCheckEnv WorkPlacePage::checkEnv() const
{
    CodeCheckEnv env;
    env.conn = FClient;
    env.dataset = [this](const QString&) { return FWork; };
    env.form = FForm;
    return env;
}
