#include "health/common/PersonalDataLookups.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "health/common/HealthChecks.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"

#include <QLabel>
#include <QWidget>

namespace PersonalDataLookups {

namespace {

TTCPClient* connectionOf(const Env& AEnv)
{
    return AEnv.connection ? AEnv.connection() : nullptr;
}

TClientDataSet* datasetOf(const Env& AEnv, const QString& AName)
{
    return AEnv.dataset ? AEnv.dataset(AName) : nullptr;
}

// Runs a code check of the box named ABox on the form's connection, its reply in "tbTrabajo".
QString runCheck(const Env& AEnv, const CodeCheck& ACheck, const QString& ABox, const QString& ACodigo)
{
    DataEditor* editor = AEnv.form ? DataEditor::of(AEnv.form->findChild<QWidget*>(ABox)) : nullptr;
    TTCPClient* conn = connectionOf(AEnv);
    if (!editor || !conn)
        return {};
    CodeCheckEnv env;
    env.conn = conn;
    env.dataset = AEnv.dataset;
    env.form = AEnv.form;
    return runCodeCheck(ACheck, env, *editor, ACodigo);
}

} // namespace

bool loadNeighbourhoods(TTCPClient& AConn, TClientDataSet& ABarrios, const QString& ACiudadId, const QString& AClass)
{
    const QString codigo = ACiudadId.trimmed();
    if (codigo.isEmpty())
        return false;
    {
        TTCPClientCall call(AConn, QStringLiteral("getBarriosXCiudad"), AClass);
        call->AddParam(QStringLiteral("CiudadId"), codigo);
        ABarrios.Close();
        call->getDataSet(&ABarrios);
    }
    if (ABarrios.Active() && ABarrios.FindField(QStringLiteral("NombreBarrio")))
        ABarrios.SetIndexFieldNames(QStringLiteral("NombreBarrio"));
    else
        ABarrios.Close();
    return true;
}

void CargarBarrios(const Env& AEnv, const QString& ACiudadId)
{
    auto* barrio = AEnv.form ? AEnv.form->findChild<ImageComboBox*>(QStringLiteral("Barrio")) : nullptr;
    TTCPClient* conn = connectionOf(AEnv);
    if (!barrio || !conn || ACiudadId.trimmed().isEmpty())
        return;
    TClientDataSet* barrios = datasetOf(AEnv, QStringLiteral("tbBarrios"));
    if (!barrios)
        return;
    if (loadNeighbourhoods(*conn, *barrios, ACiudadId, AEnv.barriosClass))
        FormHelpers::fillImageCombo(barrio, barrios, QStringLiteral("NombreBarrio"), QStringLiteral("BarrioId"));
}

QString CiudadPropertiesValidate(const Env& AEnv, const QString& ACiudadId, const QString& ABox)
{
    const QString codigo = ACiudadId.trimmed();
    QString error;
    if (!codigo.isEmpty()) {
        CodeCheck check = companionCityCheck(ABox, {}, {}, CiudadNoValida);
        check.after = {};
        check.labelObject = QStringLiteral("lbNombreCiudad");
        check.labelField = QStringLiteral("NombreCiudad");
        error = runCheck(AEnv, check, ABox, codigo);
    }
    // Valid or not, the neighbourhoods follow the city typed.
    CargarBarrios(AEnv, codigo);
    return error;
}

QString OcupacionPropertiesValidate(const Env& AEnv, const QString& ACodigo, const QString& ABox)
{
    if (auto* nombre = AEnv.form ? AEnv.form->findChild<QLabel*>(QStringLiteral("NombreOcupacion")) : nullptr)
        nombre->clear();
    const QString codigo = ACodigo.trimmed();
    if (codigo.isEmpty())
        return {};
    return runCheck(AEnv, occupationCheck(ABox, QStringLiteral("NombreOcupacion"), OcupacionNoValida), ABox, codigo);
}

void bind(const Env& AEnv, QWidget* AOcupacion, QWidget* ACiudad)
{
    const struct {
        QWidget* box;
        QString (*check)(const Env&, const QString&, const QString&);
    } boxes[] = {{AOcupacion, &OcupacionPropertiesValidate}, {ACiudad, &CiudadPropertiesValidate}};
    for (const auto& b : boxes) {
        DataEditor* editor = DataEditor::of(b.box);
        if (!editor)
            continue;
        QWidget* form = AEnv.form;
        editor->OnValidate = [AEnv, form, check = b.check, name = b.box->objectName()](QVariant& AValue, QString& AError,
                                                                                     bool& ARefused) {
            if (DataEditor::insideClosing(form))
                return;
            AError = check(AEnv, AValue.toString(), name);
            ARefused = !AError.isEmpty();
        };
        markCodeBox(*editor);
    }
}

} // namespace PersonalDataLookups
