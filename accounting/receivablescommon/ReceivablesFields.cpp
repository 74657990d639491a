#include "accounting/receivablescommon/ReceivablesFields.h"

#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>

namespace ReceivablesFields {

namespace {

CodeCheck resolve(const char* AName, const char* AClass, const char* AMethod, SpecList<CodeCheckParam> AParams,
                  const QString& ANotFound)
{
    CodeCheck c;
    c.objectName = QLatin1String(AName);
    c.cls = QLatin1String(AClass);
    c.method = QLatin1String(AMethod);
    c.params = std::move(AParams);
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = ANotFound}};
    return c;
}

ReportField classification(const char* AName, int ATag, const char* ALabel, int ACodClasif, const char* ACodeField,
                           const char* ANameField, const char* AFrom)
{
    CodeCheck check = resolve(AName, "TInventar", "getClasificaProdXCodigo",
                              {{.src = CodeCheckParam::Const, .name = QStringLiteral("CodClasif"), .value = QString::number(ACodClasif)},
                               {.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoAlt")}},
                              QStringLiteral("El valor especificado no es un valor válido"));
    check.labelField = QStringLiteral("NombreClas");
    ReportField f{.objectName = QLatin1String(AName),
                  .kind = ReportFieldKind::Lookup,
                  .label = AFrom ? QStringLiteral("Hasta :") : QStringLiteral("Clasificación :"),
                  .lookup = QStringLiteral("BuscarCodClasif"),
                  .lookupParams = {{QStringLiteral("CodClasif"), constant(QString::number(ACodClasif))}},
                  .check = check,
                  .labelName = QLatin1String(ALabel),
                  // The Tag tells which of the four combos it is.
                  .fixedTag = ATag};
    if (AFrom) {
        f.field = QLatin1String(ACodeField);
        f.rangeFrom = QLatin1String(AFrom);
    } else {
        f.codeField = QLatin1String(ACodeField);
        f.nameField = QLatin1String(ANameField);
    }
    return f;
}

} // namespace

ReportField typedThirdParty(const char* AName, const char* ALabel, const char* AField, const char* ACodeField,
                            const char* ANameField, const char* ATipo)
{
    return {.objectName = QLatin1String(AName),
            .kind = ReportFieldKind::Lookup,
            .label = QString::fromUtf8(ALabel),
            .field = QLatin1String(AField),
            .lookup = QStringLiteral("BuscarTercero"),
            .lookupParams = {{QStringLiteral("TipoTerc"), constant(QString::fromLatin1(ATipo))}},
            .codeField = QLatin1String(ACodeField),
            .nameField = QLatin1String(ANameField)};
}

ReportField thirdParty(const char* AName, const char* ALabel, const char* AField, const char* ACodeField,
                       const char* ANameField, const char* ATipo, const QString& ANotFound)
{
    CodeCheck c = thirdPartyCheck(QLatin1String(AName), ANotFound);
    c.tagField = QStringLiteral("TerceroId");
    c.labelField = QStringLiteral("NombreTerc");
    ReportField f = typedThirdParty(AName, ALabel, AField, ACodeField, ANameField, ATipo);
    f.check = c;
    return f;
}

ReportField fiscalId()
{
    return {.objectName = QStringLiteral("dbNitTercero"),
            .kind = ReportFieldKind::Lookup,
            .label = QStringLiteral("Identificación :"),
            .lookup = QStringLiteral("BuscarNitTercero"),
            .check = resolve("dbNitTercero", "TContable", "getTerceroXNitFiscal",
                             {{.src = CodeCheckParam::Text, .name = QStringLiteral("NitFiscal")}},
                             QStringLiteral("El Número de Identificación especificado no es válido")),
            .codeField = QStringLiteral("NitFiscal"),
            // Nothing of the third party is kept: the number itself is sent.
            .fixedTag = 1};
}

ReportField city()
{
    CodeCheck c = cityCheck(QStringLiteral("edCiudadId"), QStringLiteral("La Ciudad especificada no es una ciudad válida"));
    c.assign = {};
    c.tagField = QStringLiteral("CiudadId");
    c.labelField = QStringLiteral("NombreCiudad");
    return {.objectName = QStringLiteral("edCiudadId"),
            .kind = ReportFieldKind::Lookup,
            .label = QStringLiteral("&Ciudad :"),
            .field = QStringLiteral("CiudadId"),
            .lookup = QStringLiteral("BuscarCiudad"),
            .check = c,
            .nameField = QStringLiteral("NombreCiudad")};
}

ReportField documentType(const char* ALabel)
{
    CodeCheck c = resolve("dbTipoDocId", "TContable", "getTipoDocumento",
                          {{.src = CodeCheckParam::Text, .name = QStringLiteral("TipoDocId")}},
                          QStringLiteral("El tipo de documento especificado no es válido"));
    c.labelField = QStringLiteral("NombreTDoc");
    return {.objectName = QStringLiteral("dbTipoDocId"),
            .kind = ReportFieldKind::Lookup,
            .label = QString::fromUtf8(ALabel),
            .lookup = QStringLiteral("BuscarTipoDoc"),
            .lookupParams = {{QStringLiteral("Alcance"), constant(QString())}},
            .check = c,
            .codeField = QStringLiteral("TipoDocId"),
            .nameField = QStringLiteral("NombreTDoc"),
            // The code itself is sent: no id is kept.
            .fixedTag = 1};
}

ReportField prefixes(const char* AName, const char* ALabel, const char* AField, const char* ANamesField,
                     const char* AEmptyText, const char* ADataset)
{
    return {.objectName = QLatin1String(AName),
            .kind = ReportFieldKind::CheckList,
            .label = QString::fromUtf8(ALabel),
            .field = QLatin1String(AField),
            .source = {.dataset = QLatin1String(ADataset), .descFields = {QStringLiteral("CodigoPre"), QStringLiteral("NombrePre")},
                       .valueField = QStringLiteral("CodigoPre"), .tagField = QStringLiteral("PrefijoId")},
            .listValue = ListValue::Tags,
            .namesField = QLatin1String(ANamesField),
            .emptyText = QString::fromUtf8(AEmptyText)};
}

ReportField documentTypes(const char* AName, const char* ALabel, const char* AField, const char* ANamesField,
                          const char* AEmptyText, const char* ADataset)
{
    return {.objectName = QLatin1String(AName),
            .kind = ReportFieldKind::CheckList,
            .label = QString::fromUtf8(ALabel),
            .field = QLatin1String(AField),
            .source = {.dataset = QLatin1String(ADataset), .descFields = {QStringLiteral("TipoDocId"), QStringLiteral("NombreTDoc")},
                       .valueField = QStringLiteral("TipoDocId")},
            .shape = CodeListShape::Quoted,
            .namesField = QLatin1String(ANamesField),
            .emptyText = QString::fromUtf8(AEmptyText)};
}

SpecList<ReportField> classifications()
{
    return {classification("edClasiIni1", 1, "lbCodigoClasI1", 11, "CodigoClasI1", "NombreClas1", nullptr),
            classification("edClasiFin1", 2, "lbCodigoClasF1", 11, "CodigoClasF1", nullptr, "edClasiIni1"),
            classification("edClasiIni2", 3, "lbCodigoClasI2", 12, "CodigoClasI2", "NombreClas2", nullptr),
            classification("edClasiFin2", 4, "lbCodigoClasF2", 12, "CodigoClasF2", nullptr, "edClasiIni2")};
}

QLabel* captionOf(ReportLauncherForm& AForm, const QString& AName)
{
    QWidget* w = AForm.control(AName);
    if (!w)
        return nullptr;
    for (QLabel* l : AForm.findChildren<QLabel*>())
        if (l->buddy() == w)
            return l;
    return nullptr;
}

void showVariantTexts(ReportLauncherForm& AForm, const char* ACaption, const char* ATercero, const char* AFechas)
{
    const QString caption = QString::fromUtf8(ACaption);
    AForm.setCaption(caption);
    AForm.tsInforme->setCaption(caption);
    if (QLabel* l = captionOf(AForm, QStringLiteral("dbTerceroId")))
        l->setText(QString::fromUtf8(ATercero));
    if (QLabel* l = captionOf(AForm, QStringLiteral("edFechaIni")))
        l->setText(QString::fromUtf8(AFechas));
}

void showRow(ReportLauncherForm& AForm, const QString& AName, bool AShown)
{
    if (QWidget* w = AForm.control(AName))
        w->setVisible(AShown);
    if (QLabel* l = captionOf(AForm, AName))
        l->setVisible(AShown);
    if (QLabel* l = AForm.nameLabel(AName))
        l->setVisible(AShown);
}

void placeClassifications(ReportLauncherForm& AForm, const QString& AName1, const QString& AName2)
{
    TabSheet* filtro = AForm.pcInforme->addSheet(QStringLiteral("tsFiltro"), QStringLiteral("Otros Filtros"));
    auto* grid = new QGridLayout(filtro);
    const QString names[] = {AName1, AName2};
    int row = 0;
    for (const char* name : {"edClasiIni1", "edClasiFin1", "edClasiIni2", "edClasiFin2"}) {
        const QString objectName = QLatin1String(name);
        const QString clase = names[row / 2];
        const bool desde = row % 2 == 0;
        QWidget* box = AForm.control(objectName);
        QLabel* caption = captionOf(AForm, objectName);
        QLabel* label = AForm.nameLabel(objectName);
        for (QWidget* w : {static_cast<QWidget*>(caption), box, static_cast<QWidget*>(label)})
            if (w)
                w->setParent(filtro);
        if (caption) {
            caption->setObjectName((desde ? QStringLiteral("ttCodigoClasI") : QStringLiteral("ttCodigoClasF"))
                                   + QString::number(row / 2 + 1));
            caption->setText(clase.isEmpty() ? QString() : desde ? clase + QStringLiteral(" :") : QStringLiteral("Hasta :"));
            grid->addWidget(caption, row, 0);
        }
        grid->addWidget(box, row, 1);
        if (label)
            grid->addWidget(label, row, 2);
        showRow(AForm, objectName, !clase.isEmpty());
        ++row;
    }
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(row, 1);
}

QString text(const TClientDataSet& ADs, const char* AField)
{
    const TField* f = ADs.Active() ? ADs.FindField(QLatin1String(AField)) : nullptr;
    return f && !f->IsNull() ? f->AsString() : QString();
}

QString text(const TClientDataSet* ADs, const char* AField)
{
    return ADs ? text(*ADs, AField) : QString();
}

} // namespace ReceivablesFields
