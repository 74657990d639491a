#include "health/accidentclaimform/ClaimChecks.h"

#include "health/accidentclaimform/ClaimWidgets.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>
#include <QTableView>
#include <QWidget>

namespace ClaimChecks {

namespace {

QString texto(TClientDataSet& ADs, const char* AField) { return ClaimWidgets::campoTexto(&ADs, AField); }

} // namespace

QString tipoDocOf(const LookupComboBox* ABox)
{
    if (!ABox)
        return {};
    // The list's second column carries the document type, read from the row the user left
    // highlighted when two people hold the number typed.
    const QVariant tipo = ABox->listValueOfText(1);
    return tipo.isNull() ? QString() : tipo.toString().trimmed();
}

CodeCheck victimCheck(const QString& AObjectName, const QString& ANotFound, const LookupComboBox* ABox,
                      const QString& ALabelObject)
{
    CodeCheck c;
    c.objectName = AObjectName;
    c.method = QStringLiteral("getBeneficiXNit");
    c.params = {{.src = CodeCheckParam::Computed, .name = QStringLiteral("TipoDoc"), .compute = [ABox] { return tipoDocOf(ABox); }},
                {.src = CodeCheckParam::Text, .name = QStringLiteral("NumeroNit")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = ANotFound}};
    if (ALabelObject.isEmpty()) {
        c.assign = {{QStringLiteral("HistoriaId"), QStringLiteral("HistoriaId")}};
        c.after = [](TClientDataSet& AReply, DataEditor& AEditor) {
            TField* nombre = AEditor.DataSource() ? AEditor.Field() : nullptr;
            TClientDataSet* record = nombre ? static_cast<TClientDataSet*>(nombre->DataSet()) : nullptr;
            TField* vc = record ? record->FindField(QStringLiteral("NombreBenVc")) : nullptr;
            if (!vc)
                return;
            if (record->State() == dsBrowse)
                record->Edit();
            vc->SetAsString(texto(AReply, "TipoDoc") + QStringLiteral("-") + texto(AReply, "NombreBen"));
        };
        return c;
    }
    c.tagField = QStringLiteral("HistoriaId");
    c.after = [ALabelObject](TClientDataSet& AReply, DataEditor& AEditor) {
        QWidget* w = AEditor.widget();
        if (auto* label = w ? w->window()->findChild<QLabel*>(ALabelObject) : nullptr)
            label->setText(texto(AReply, "TipoDoc") + QStringLiteral("-") + texto(AReply, "NombreBen"));
    };
    return c;
}

CodeCheck cityCheck(const QString& AObjectName, const QString& ANameField)
{
    CodeCheck c;
    c.objectName = AObjectName;
    c.cls = QStringLiteral("TContable");
    c.method = QStringLiteral("getCiudad");
    c.params = {{.src = CodeCheckParam::Integer, .name = QStringLiteral("CiudadId")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = kCiudadNoValida}};
    if (!ANameField.isEmpty()) {
        c.preClear = {ANameField};
        c.clearWhenEmpty = true;
        c.assign = {{ANameField, QStringLiteral("NombreCiudad")}};
    }
    return c;
}

} // namespace ClaimChecks
