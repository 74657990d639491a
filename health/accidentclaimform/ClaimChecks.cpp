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
    // The list's second column carries the document type. Two people may hold the same
    // number with different types: the row the user left focused is the one meant, when
    // it is of the number typed.
    const LookupComboProperties& p = ABox->Properties();
    TClientDataSet* lista = p.ListSource ? p.ListSource->DataSet() : nullptr;
    const int fila = ABox->listView() ? ABox->listView()->currentIndex().row() : -1;
    if (lista && lista->Active() && p.ListColumns.size() > 1 && fila >= 0 && fila < lista->displayRowCount()) {
        const TField* clave = lista->FindField(p.KeyFieldNames);
        const TField* tipo = lista->FindField(p.ListColumns.at(1).FieldName);
        if (clave && tipo &&
            lista->cellValue(fila, clave->Index()).toString().trimmed().compare(ABox->text().trimmed(),
                                                                                   Qt::CaseInsensitive) == 0)
            return lista->cellIsNull(fila, tipo->Index()) ? QString() : lista->cellValue(fila, tipo->Index()).toString().trimmed();
    }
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
