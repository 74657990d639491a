#include "assets/common/DocTypeNumbering.h"

#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

namespace AssetDocTypes {

QStringList scopesOf(const QString& AAlcance)
{
    QStringList out;
    for (QString part : AAlcance.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        part = part.trimmed();
        if (part.size() >= 2 && part.startsWith(QLatin1Char('\'')) && part.endsWith(QLatin1Char('\'')))
            part = part.mid(1, part.size() - 2).trimmed();
        if (!part.isEmpty())
            out << part;
    }
    return out;
}

Numbering numberingOf(TClientDataSet& ATipo)
{
    Numbering n;
    if (!ATipo.Active() || ATipo.IsEmpty())
        return n;
    const TField* numeracion = ATipo.FindField(QStringLiteral("Numeracion"));
    n.manual = numeracion && numeracion->AsString().trimmed() == QLatin1String("M");
    if (n.manual) {
        const TField* consecutivo = ATipo.FindField(QStringLiteral("Consecutivo"));
        n.documento = (consecutivo ? consecutivo->AsLargeInt() : 0) + 1;
    }
    return n;
}

CodeCheck editorCheck(const QString& AObjectName, const QString& ANotFound)
{
    return documentTypeCheck(AObjectName, {.notFound = ANotFound});
}

CodeCheck searchCheck(const QString& AObjectName, const QString& ALabelObject)
{
    CodeCheck c = documentTypeCheck(AObjectName, {.notFound = TipoNoValido, .scopes = scopesOf(kAlcance),
                                                  .wrongScope = TipoNoValidoConsulta});
    c.labelObject = ALabelObject;
    c.labelField = QStringLiteral("NombreTDoc");
    return c;
}

TFindCont* bindSearchType(TfrmBase& AForm, ModuleData& AData, LookupComboBox* ACombo, const QString& ALabelObject)
{
    auto* find = new TFindCont(&AForm, AData.svrFind);
    find->setProperty("deleteBeforeControls", true);
    find->BuscarTipoDoc(ACombo, kAlcance);
    CodeCheckEnv env;
    env.conn = AData.svrCont;
    env.dataset = [data = &AData](const QString& n) { return data->dataset(n); };
    env.form = &AForm;
    bindCodeCheck(*ACombo, searchCheck(ACombo->objectName(), ALabelObject), env);
    find->setActive(true);
    return find;
}

void fillSearchStates(ImageComboBox* ACombo)
{
    ACombo->Items().Clear();
    ACombo->Items().Add(QStringLiteral("Todos las Salidas"), QStringLiteral("TD"));
    ACombo->Items().Add(QStringLiteral("Pendientes de Contabilizar"), QStringLiteral("AC"));
    ACombo->Items().Add(QStringLiteral("Salidas Contabilizadas"), QStringLiteral("CE"));
    ACombo->Items().Add(QStringLiteral("Documentos Anulados"), QStringLiteral("AN"));
    ACombo->setItemIndex(0);
}

} // namespace AssetDocTypes
