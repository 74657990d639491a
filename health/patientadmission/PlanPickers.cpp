#include "health/patientadmission/PlanPickers.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/common/HealthChecks.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace planpickers {

void createMedico(TClientDataSet& ATable)
{
    ATable.Close();
    ATable.FieldDefs().Clear();
    ATable.FieldDefs().Add(QStringLiteral("UsuarioId"), ftInteger);
    ATable.FieldDefs().Add(QStringLiteral("CodigoUsr"), ftString, 60);
    ATable.FieldDefs().Add(QStringLiteral("NombreUsr"), ftString, 120);
    ATable.CreateDataSet();
    ATable.Append();
    ATable.FieldByName(QStringLiteral("UsuarioId"))->SetAsInteger(0);
    ATable.Post();
}

QWidget* addMedicoPanel(QWidget& AForm, QVBoxLayout& ALayout, LookupComboBox*& ABox, Label*& AName)
{
    auto* panel = new QWidget(&AForm);
    panel->setObjectName(QStringLiteral("pnMedico"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    ABox = new LookupComboBox(panel, QStringLiteral("dbMedicoId"));
    AName = new Label(QString(), panel, QStringLiteral("lbMedicoId"));
    row->addWidget(new Label(QStringLiteral("Profesional :"), panel, QStringLiteral("lbProfesional")));
    row->addWidget(ABox);
    row->addWidget(AName, 1);
    ALayout.addWidget(panel);
    return panel;
}

TFindHosp* bindMedico(QWidget& AForm, LookupComboBox& ABox, Label& AName, TDataSource& AMedico, TdmPatientAdmission& ADm)
{
    createMedico(*AMedico.DataSet());
    ABox.Properties().CharCase = TEditCharCase::ecUpperCase;
    ABox.setDataBinding(&AMedico, QStringLiteral("CodigoUsr"));
    AName.setText(QString());
    auto* find = new TFindHosp(&AForm, ADm.svrFind);
    // Freed with the form's binders, before the box it serves (TfrmBase).
    find->setProperty("deleteBeforeControls", true);
    find->BuscarPersonal(&ABox);
    CodeCheck medico = professionalCheck(ABox.objectName(),
                                         QStringLiteral("El Código de Usuario especificado no es un código de usuario válido"),
                                         QStringLiteral("UsuarioId"), QStringLiteral("NombreUsr"));
    medico.assign.append({QStringLiteral("CodigoUsr"), QStringLiteral("CodigoUsr")});
    medico.preClear = {QStringLiteral("UsuarioId")};
    medico.clearWhenEmpty = true;
    medico.clearToZero = true;
    medico.labelObject = AName.objectName();
    medico.labelField = QStringLiteral("NombreUsr");
    medico.after = [table = AMedico.DataSet()](TClientDataSet&, DataEditor&) {
        if (table->State() != dsBrowse)
            table->Post();
    };
    CodeCheckEnv env;
    env.conn = ADm.svrCont;
    env.dataset = [dm = &ADm](const QString& name) { return dm->dataset(name); };
    env.record = AMedico.DataSet();
    env.form = &AForm;
    bindCodeCheck(ABox, std::move(medico), env);
    find->setActive(true);
    return find;
}

int medicoId(TClientDataSet& ATable)
{
    return FormHelpers::fieldInt(&ATable, QStringLiteral("UsuarioId"));
}

} // namespace planpickers
