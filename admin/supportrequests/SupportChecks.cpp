#include "admin/supportrequests/SupportChecks.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/widgets/DataEditor.h"

CodeCheck supportUserCheck(const QString& AObjectName, const QString& AIdField, bool AClearFirst,
                           const QString& ANameField, const QString& ANotFound)
{
    CodeCheck c;
    c.objectName = AObjectName;
    c.cls = QStringLiteral("TConsole");
    c.method = QStringLiteral("getUsuarioGenXCod");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoUsr")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = ANotFound}};
    if (AClearFirst) {
        c.preClear = {AIdField};
        c.clearWhenEmpty = true;
        c.clearToZero = true;
    }
    c.assign = {{AIdField, QStringLiteral("UsuarioId")}, {ANameField, QStringLiteral("NombreUsr")}};
    return c;
}

CodeCheck supportUserPick(const QString& AObjectName, const QString& ALabel, const QString& ANotFound)
{
    CodeCheck c;
    c.objectName = AObjectName;
    c.cls = QStringLiteral("TConsole");
    c.method = QStringLiteral("getUsuarioGenXCod");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoUsr")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = ANotFound}};
    // A search has no record: only the box's chosen id goes.
    c.preClear = {QStringLiteral("UsuarioId")};
    c.clearWhenEmpty = true;
    c.tagField = QStringLiteral("UsuarioId");
    c.labelObject = ALabel;
    c.labelField = QStringLiteral("NombreUsr");
    return c;
}

CodeCheck supportThirdPartyCheck(const QString& AObjectName, const QString& ANotFound)
{
    CodeCheck c = thirdPartyCheck(AObjectName, ANotFound);
    c.preClear = {QStringLiteral("TerceroId")};
    c.clearWhenEmpty = true;
    c.clearToZero = true;
    c.assign = {{QStringLiteral("TerceroId"), QStringLiteral("TerceroId")},
                {QStringLiteral("NombreTerc"), QStringLiteral("NombreTerc")}};
    return c;
}

CodeCheck requestCheck(const QString& AObjectName, const QString& AMethod, CodeCheckParam ARequest,
                       const RequestCheckTexts& ATexts, const QString& ALabel)
{
    CodeCheck c;
    c.objectName = AObjectName;
    c.cls = QStringLiteral("TConsole");
    c.method = AMethod;
    c.params = {std::move(ARequest)};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = ATexts.noRow},
                  {.kind = CodeRefusal::FieldNotIn, .field = QStringLiteral("Estado"), .values = {QStringLiteral("AC")},
                   .message = ATexts.notOpen}};
    // A request nobody attends: EjecutaId 0 or empty.
    c.refuseIf = [message = ATexts.noExecutor](TClientDataSet& reply) {
        TField* ejecuta = reply.FindField(QStringLiteral("EjecutaId"));
        return !ejecuta || ejecuta->AsInteger() == 0 ? message : QString();
    };
    if (!ALabel.isEmpty()) {
        c.labelObject = ALabel;
        c.labelField = QStringLiteral("NombreEje");
    }
    return c;
}

RequestCheckTexts ratingRequestTexts()
{
    return {.noRow = QStringLiteral("El ticket PQRSF especificado no es un número de PQRSF válido"),
            .notOpen = QStringLiteral("El ticket PQRSF especificado especificado no se encuentra Abierto"),
            .noExecutor = QStringLiteral("El ticket PQRSF especificado especificado no tiene Responsable asignado")};
}

void refuseNegativeTime(CatalogEditorForm& AForm, const QString& AObjectName)
{
    if (AForm.FOperacion() == rcDel)
        return;
    QWidget* box = AForm.control(AObjectName);
    DataEditor* ed = DataEditor::of(box);
    if (!box || box->isHidden() || !ed || !ed->Field() || ed->Field()->IsNull())
        return;
    if (ed->Field()->AsCurrency() < Currency())
        RaiseException(box, SupportTexts::TiempoNegativo);
}
