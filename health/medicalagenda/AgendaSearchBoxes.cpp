#include "health/medicalagenda/AgendaSearchBoxes.h"

#include <QVBoxLayout>

#include <QGridLayout>

#include "platform/widgets/PageControl.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/common/HealthChecks.h"
#include "health/common/RegulatoryParams.h"
#include "health/medicalagenda/dmMedicalAgendaUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QPointer>

namespace AgendaSearch {

CodeCheck site(const QString& ABox, const QString& ALabel)
{
    return siteCheck(ABox, QStringLiteral("El código de sede especificado no fue encontrado"), ALabel);
}

CodeCheck professional(const QString& ABox, const QString& ALabel)
{
    return searchProfessionalCheck(ABox, ALabel);
}

CodeCheck product(const QString& ABox, const QString& ALabel)
{
    CodeCheck c;
    c.objectName = ABox;
    c.method = QStringLiteral("getProductoXCodigo");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoProd")}};
    c.refusals = {{.kind = CodeRefusal::NoRow,
                   .message = QStringLiteral("El código de Medicamento/Procedimiento especificado no fue encontrado")}};
    c.tagField = QStringLiteral("ProductoId");
    c.labelObject = ALabel;
    c.labelField = QStringLiteral("NombreProd");
    return c;
}

CodeCheck patient(const QString& ABox, const QString& ALabel, std::function<QString()> ATipoDoc)
{
    CodeCheck c = patientCheck(ABox, QString(), std::move(ATipoDoc));
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = HealthTexts::IdentificacionNoEncontrada}};
    c.labelObject.clear();
    c.after = [ALabel](TClientDataSet& reply, DataEditor& box) {
        QWidget* w = box.widget();
        for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
            if (auto* label = p->findChild<Label*>(ALabel)) {
                label->setText(FormHelpers::fieldText(&reply, QStringLiteral("TipoDoc")) + QStringLiteral(" - ")
                               + FormHelpers::fieldText(&reply, QStringLiteral("NombreBen")));
                return;
            }
    };
    return c;
}

void bind(TfrmBase& ADialog, TdmMedicalAgenda*& ADm, LookupComboBox* ABox, Label* ALabel, CodeCheck ACheck)
{
    QPointer<TfrmBase> dialog(&ADialog);
    ABox->OnValidate = [dialog, &ADm, ABox, ALabel, check = std::move(ACheck)](QVariant& v, QString& t, bool& e) {
        ABox->setTag(0);
        if (ALabel)
            ALabel->clear();
        const QString text = v.toString().trimmed();
        if (text.isEmpty() || !ADm)
            return;
        CodeCheckEnv env;
        env.conn = ADm->svrCont;
        TdmMedicalAgenda* dm = ADm;
        env.dataset = [dm](const QString&) { return dm->tbTrabajo; };
        env.form = dialog.data();
        t = runCodeCheck(check, env, *ABox, text);
        e = !t.isEmpty();
    };
    markCodeBox(*ABox);
}

void showSessionSite(TfrmBase& ADialog, LookupComboBox* ABox, Label* ALabel)
{
    TdmBase* dm = ADialog.dmData();
    const int sede = dm ? dm->sessionInt(QStringLiteral("SedeId")) : 0;
    if (sede <= 0)
        return;
    ABox->setText(dm->sessionText(QStringLiteral("CodigoSede")));
    ABox->setTag(sede);
    if (ALabel)
        ALabel->setText(dm->sessionText(QStringLiteral("NombreSede")));
}

Sheet::Sheet(TfrmBase& ADialog, const QString& APageCaption) : FDialog(ADialog)
{
    auto* v = new QVBoxLayout(&ADialog);
    auto* pages = new PageControl(&ADialog, QStringLiteral("pcDatos"));
    v->addWidget(pages, 1);
    FSheet = pages->addSheet(QStringLiteral("tsDatos"), APageCaption);
    FGrid = new QGridLayout(FSheet);
}

void Sheet::line(const char* ACaption, QWidget* ABox, Label* AName)
{
    auto* l = new Label(QString::fromUtf8(ACaption), FSheet);
    l->setBuddy(ABox);
    FGrid->addWidget(l, FRow, 0);
    FGrid->addWidget(ABox, FRow, 1);
    if (AName)
        FGrid->addWidget(AName, FRow, 2);
    ++FRow;
}

DateEdit* Sheet::date(const char* ACaption, const char* AName)
{
    auto* box = new DateEdit(FSheet, QString::fromLatin1(AName));
    line(ACaption, box);
    return box;
}

LookupComboBox* Sheet::lookup(const char* ACaption, const char* AName, Label*& ALabel, const char* ALabelName)
{
    auto* box = new LookupComboBox(FSheet, QString::fromLatin1(AName));
    box->Properties().CharCase = TEditCharCase::ecUpperCase;
    ALabel = new Label({}, FSheet, QString::fromLatin1(ALabelName));
    line(ACaption, box, ALabel);
    return box;
}

void Sheet::finish(QPushButton*& AOk, QPushButton*& ACancel)
{
    FGrid->setColumnStretch(2, 1);
    FGrid->setRowStretch(FRow, 1);
    FormHelpers::addDialogButtons(&FDialog, static_cast<QVBoxLayout*>(FDialog.layout()), AOk, ACancel,
                                  QStringLiteral("&Aceptar"), true);
}

} // namespace AgendaSearch
