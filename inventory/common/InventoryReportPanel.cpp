#include "inventory/common/InventoryReportPanel.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportParams.h"
#include "inventory/common/InventoryChecks.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>

#include <utility>

namespace InventoryReport {

namespace {

QString text(const char* AText)
{
    return AText ? QString::fromUtf8(AText) : QString();
}

ReportField rangeSide(const QString& AName, const QString& ALabel, const QString& ANameLabel, const char* ABinding,
                      CodeCheck ACheck, const char* ALabelField, const CallParams& AParams, int AFixedTag)
{
    ACheck.labelField = QLatin1String(ALabelField);
    ACheck.labelObject = ANameLabel;
    // A classification's Tag is its number, never the id of the code found.
    if (AFixedTag > 0)
        ACheck.tagField.clear();
    return {.objectName = AName, .label = ALabel, .lookup = QLatin1String(ABinding), .lookupParams = AParams,
            .check = std::move(ACheck), .labelName = ANameLabel, .fixedTag = AFixedTag};
}

QString orDefault(const QString& AName, const QString& AEditor)
{
    return AName.isEmpty() ? QStringLiteral("lb") + AEditor.mid(2) : AName;
}

QList<ReportField> classRange(const QString& AFrom, const QString& ATo, const QString& AFromField,
                              const QString& AToField, const QString& AFromLabel, const QString& AToLabel, int AClass,
                              const CheckOf& ACheck = {})
{
    const CallParams number{{QStringLiteral("CodClasif"), constant(QString::number(AClass))}};
    return codeRange({.from = AFrom, .to = ATo, .fromLabel = QStringLiteral("Cod. Clas. :"),
                      .toLabel = QStringLiteral("Cod. Clas. :"), .fromField = AFromField, .toField = AToField,
                      .fromNameLabel = AFromLabel, .toNameLabel = AToLabel},
                     "BuscarCodClasif",
                     ACheck ? ACheck : CheckOf([](const QString& AName) { return classificationCheck(AName); }),
                     "NombreClas", number, AClass);
}

// The caption, the editor and the name label of a panel editor, taken out of where they stand.
struct EditorRow {
    QLabel* caption = nullptr;
    QWidget* editor = nullptr;
    QLabel* name = nullptr;
};

EditorRow editorRow(ReportLauncherForm& AForm, const QString& AEditor)
{
    return {captionOf(AForm, AEditor), AForm.control(AEditor), AForm.nameLabel(AEditor)};
}

void placeRows(QGridLayout& AGrid, const QList<EditorRow>& ARows)
{
    int row = 0;
    for (const EditorRow& r : ARows) {
        if (r.caption)
            AGrid.addWidget(r.caption, row, 0);
        if (r.editor)
            AGrid.addWidget(r.editor, row, 1);
        if (r.name)
            AGrid.addWidget(r.name, row, 2);
        ++row;
    }
    AGrid.setColumnStretch(2, 1);
    AGrid.setRowStretch(row, 1);
}

} // namespace

// ---------------------------------------------------------------- editors

ReportField checkList(const char* AName, const char* ALabel, const char* AField, const char* AEmptyText,
                      ListValue AValue, CodeListShape AShape, const char* ANamesField)
{
    return {.objectName = QLatin1String(AName), .kind = ReportFieldKind::CheckList, .label = text(ALabel),
            .field = QLatin1String(AField), .listValue = AValue, .shape = AShape, .namesField = text(ANamesField),
            .emptyText = text(AEmptyText)};
}

ReportField choice(const char* AName, const char* ALabel, StringPairs AItems, QVariant AInitial)
{
    return {.objectName = QLatin1String(AName), .kind = ReportFieldKind::Choice, .label = text(ALabel),
            .items = std::move(AItems), .initial = std::move(AInitial)};
}

ReportField check(const char* AName, const char* ACaption, const char* AField, bool AChecked)
{
    return {.objectName = QLatin1String(AName), .kind = ReportFieldKind::Check, .label = text(ACaption),
            .field = QLatin1String(AField), .initial = AChecked};
}

ReportField idLookup(IdLookup ALookup)
{
    ALookup.check.tagField = QLatin1String(ALookup.tagField);
    ALookup.check.labelField = QLatin1String(ALookup.labelField);
    return {.objectName = QLatin1String(ALookup.name), .label = text(ALookup.label), .field = QLatin1String(ALookup.field),
            .lookup = QLatin1String(ALookup.binding), .lookupParams = std::move(ALookup.params),
            .check = std::move(ALookup.check), .nameField = text(ALookup.nameField), .labelName = text(ALookup.labelName)};
}

QList<ReportField> codeRange(const CodeRange& ARange, const char* ABinding, const CheckOf& ACheck,
                             const char* ALabelField, const CallParams& ALookupParams, int AFixedTag)
{
    const QString fromName = orDefault(ARange.fromNameLabel, ARange.from);
    const QString toName = orDefault(ARange.toNameLabel, ARange.to);
    ReportField from = rangeSide(ARange.from, ARange.fromLabel, fromName, ABinding, ACheck(ARange.from), ALabelField,
                                 ALookupParams, AFixedTag);
    from.codeField = ARange.fromField;
    from.nameField = ARange.fromNameField;
    ReportField to = rangeSide(ARange.to, ARange.toLabel, toName, ABinding, ACheck(ARange.to), ALabelField,
                               ALookupParams, AFixedTag);
    to.field = ARange.toField;
    to.rangeFrom = ARange.from;
    to.nameField = ARange.toNameField;
    return {from, to};
}

QList<ReportField> productClassRange(int n)
{
    const QString s = QString::number(n);
    return classRange(QStringLiteral("edClasiIni") + s, QStringLiteral("edClasiFin") + s, QStringLiteral("CodClaIni") + s,
                      QStringLiteral("CodClaFin") + s, QStringLiteral("lbCodigoClasI") + s,
                      QStringLiteral("lbCodigoClasF") + s, n);
}

QList<ReportField> thirdPartyClassRange(int n, const CheckOf& ACheck)
{
    const QString s = QString::number(n);
    return classRange(QStringLiteral("edClasiTerIni") + s, QStringLiteral("edClasiTerFin") + s,
                      QStringLiteral("CodClaTerIni") + s, QStringLiteral("CodClaTerFin") + s,
                      QStringLiteral("lbCodigoTerClasI") + s, QStringLiteral("lbCodigoTerClasF") + s, 10 + n, ACheck);
}

QList<ReportField> productRange(const CodeRange& ARange)
{
    return codeRange(
        ARange, "BuscarProducto",
        [](const QString& AName) { return catalogProductCheck(AName, InventoryTexts::ProductoNoValidoInforme); },
        "NombreProd");
}

QList<ReportField> groupRange(const CodeRange& ARange, const CheckOf& ACheck)
{
    return codeRange(ARange, "BuscarGrupoProd", ACheck, "NombreGrp");
}

ReportField thirdParty(const char* AName, const char* ALabel, const char* ABinding, const char* AType, const char* AField)
{
    CallParams params;
    if (AType)
        params = {{QStringLiteral("TipoTerc"), constant(AType)}};
    return idLookup({.name = AName, .label = ALabel, .binding = ABinding, .params = std::move(params),
                     .check = thirdPartyCheck(QLatin1String(AName)), .tagField = "TerceroId",
                     .labelField = "NombreTerc", .field = AField});
}

QList<ReportField> detailFilters(const CheckOf& AGroupCheck)
{
    QList<ReportField> f;
    f << productRange({.from = QStringLiteral("edProdIni"), .to = QStringLiteral("edProdFin"),
                       .fromLabel = QStringLiteral("Prod. Inicial :"), .toLabel = QStringLiteral("Prod. Final :"),
                       .fromField = QStringLiteral("CodigoProdIni"), .toField = QStringLiteral("CodigoProdFin")});
    f << groupRange({.from = QStringLiteral("edGrupoIni"), .to = QStringLiteral("edGrupoFin"),
                     .fromLabel = QStringLiteral("Grupo I&nicial :"), .toLabel = QStringLiteral("Grupo &Final :"),
                     .fromField = QStringLiteral("GrupoIni"), .toField = QStringLiteral("GrupoFin"),
                     .fromNameField = QStringLiteral("NombreGrpI"), .toNameField = QStringLiteral("NombreGrpF")},
                    AGroupCheck);
    for (int n = 1; n <= 3; ++n)
        f << productClassRange(n);
    return f;
}

QStringList detailFilterEditors()
{
    QStringList out{QStringLiteral("edProdIni"), QStringLiteral("edProdFin"), QStringLiteral("edGrupoIni"),
                    QStringLiteral("edGrupoFin")};
    for (int n = 1; n <= 3; ++n)
        out << QStringLiteral("edClasiIni%1").arg(n) << QStringLiteral("edClasiFin%1").arg(n);
    return out;
}

QStringList thirdPartyClassEditors()
{
    QStringList out;
    for (int n = 1; n <= 4; ++n)
        out << QStringLiteral("edClasiTerIni%1").arg(n) << QStringLiteral("edClasiTerFin%1").arg(n);
    return out;
}

// ---------------------------------------------------------------- the form's steps

QLabel* captionOf(const QObject& AForm, const QString& AEditor)
{
    return AForm.findChild<QLabel*>(QStringLiteral("lb") + AEditor.mid(2) + QStringLiteral("Cap"));
}

void nameClassificationCaptions(QObject& AForm)
{
    for (int n = 1; n <= 5; ++n) {
        const QString s = QString::number(n);
        const std::pair<const char*, const char*> names[] = {{"edClasiIni", "ttCodigoClasI"},
                                                              {"edClasiFin", "ttCodigoClasF"},
                                                              {"edClasiTerIni", "ttCodigoTerClasI"},
                                                              {"edClasiTerFin", "ttCodigoTerClasF"}};
        for (const auto& [editor, caption] : names)
            if (QLabel* l = captionOf(AForm, QLatin1String(editor) + s))
                l->setObjectName(QLatin1String(caption) + s);
    }
}

TabSheet* moveToSheet(ReportLauncherForm& AForm, const QString& ASheet, const QString& ACaption,
                      const QStringList& AEditors)
{
    TabSheet* sheet = AForm.pcInforme->addSheet(ASheet, ACaption);
    QList<EditorRow> rows;
    for (const QString& name : AEditors)
        rows << editorRow(AForm, name);
    placeRows(*new QGridLayout(sheet), rows);
    return sheet;
}

PageControl* groupingPages(ReportLauncherForm& AForm, const QString& AName, const QList<GroupingPage>& APages)
{
    auto* grid = qobject_cast<QGridLayout*>(AForm.tsInforme->layout());
    QWidget* first = APages.isEmpty() || APages.first().editors.isEmpty()
                         ? nullptr
                         : AForm.control(APages.first().editors.first());
    int row = grid ? grid->rowCount() : 0;
    if (grid && first)
        if (const int at = grid->indexOf(first); at >= 0) {
            int column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
        }
    auto* pages = new PageControl(AForm.tsInforme, AName);
    for (const GroupingPage& p : APages) {
        TabSheet* sheet = pages->addSheet(p.sheet, p.caption);
        QList<EditorRow> rows;
        for (const QString& name : p.editors)
            rows << editorRow(AForm, name);
        placeRows(*new QGridLayout(sheet), rows);
    }
    pages->setTabsVisible(false);
    if (grid)
        grid->addWidget(pages, row, 0, 1, 4);
    return pages;
}

void setClassificationCaptions(ReportLauncherForm& AForm, const QString& AFromCaption, const QString& AToCaption,
                               const QString& AFrom, const QString& ATo, const QString& AName)
{
    const ReportParams::ClassificationCaptions captions = ReportParams::classificationCaptions(AName);
    if (auto* l = AForm.findChild<QLabel*>(AFromCaption))
        l->setText(captions.shown ? captions.from : AName);
    if (auto* l = AForm.findChild<QLabel*>(AToCaption))
        l->setText(captions.shown ? captions.to : AName);
    for (const QString& editor : {AFrom, ATo}) {
        if (QWidget* w = AForm.control(editor))
            w->setVisible(captions.shown);
        if (QLabel* name = AForm.nameLabel(editor))
            name->setVisible(captions.shown);
    }
}

QStringList classNames(TClientDataSet* ACompany, int ACount)
{
    QStringList out;
    for (int n = 1; n <= ACount; ++n) {
        TField* f = ACompany && ACompany->Active() && !ACompany->IsEmpty()
                        ? ACompany->FindField(QStringLiteral("CodClasif") + QString::number(n))
                        : nullptr;
        out << (f ? f->AsString().trimmed() : QString());
    }
    return out;
}

void fillWarehouses(ReportLauncherForm& AForm, TClientDataSet& ARows, const QString& ABox)
{
    AForm.fillItems(ABox, ARows,
                    {.descFields = {QStringLiteral("CodigoBod"), QStringLiteral("NombreBod")},
                     .valueField = QStringLiteral("CodigoBod"), .tagField = QStringLiteral("BodegaId"),
                     .shortField = QStringLiteral("CodigoBod")});
}

void fillDocumentTypes(ReportLauncherForm& AForm, TClientDataSet& ARows, const QString& ABox)
{
    AForm.fillItems(ABox, ARows,
                    {.descFields = {QStringLiteral("TipoDocId"), QStringLiteral("NombreTDoc")},
                     .valueField = QStringLiteral("TipoDocId"), .shortField = QStringLiteral("TipoDocId")});
}

QStringList loadCompanyParams(ReportLauncherForm& AForm)
{
    QStringList names;
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getParamsEmpresa"), QStringLiteral("TInventar"));
        call->getDataSet(AForm.tbTrabajo());
        names = classNames(AForm.tbTrabajo(), 5);
    }
    TTCPClientCall call(AForm.svrCont(), QStringLiteral("getParamsEmpresa"), QStringLiteral("TConsole"));
    call->getDataSet(AForm.tbEmpresa());
    return names;
}

void showClassifications(ReportLauncherForm& AForm, const QStringList& AProductNames)
{
    const QStringList thirdParty = classNames(AForm.tbEmpresa(), 4);
    const auto show = [&AForm](const char* ACaption, const char* AEditor, int n, const QString& AName) {
        const QString s = QString::number(n);
        const QString from = QLatin1String(AEditor) + QStringLiteral("Ini") + s;
        if (!AForm.control(from))
            return;
        setClassificationCaptions(AForm, QLatin1String(ACaption) + QStringLiteral("I") + s,
                                  QLatin1String(ACaption) + QStringLiteral("F") + s, from,
                                  QLatin1String(AEditor) + QStringLiteral("Fin") + s, AName);
    };
    for (int n = 1; n <= 5; ++n)
        show("ttCodigoClas", "edClasi", n, AProductNames.value(n - 1));
    for (int n = 1; n <= 4; ++n)
        show("ttCodigoTerClas", "edClasiTer", n, thirdParty.value(n - 1));
}

QList<ReportParams::GroupingChoice> withClassifications(QList<ReportParams::GroupingChoice> AChoices,
                                                        const QStringList& AProductNames)
{
    for (int n = 1; n <= AProductNames.size(); ++n)
        if (!AProductNames.at(n - 1).isEmpty())
            AChoices.append({QStringLiteral("CodigoClas") + QString::number(n), AProductNames.at(n - 1)});
    return AChoices;
}

void setChoices(ImageComboBox& ABox, const QList<ReportParams::GroupingChoice>& AItems)
{
    ABox.Items().Clear();
    for (const ReportParams::GroupingChoice& c : AItems)
        ABox.Items().Add(c.description, c.value);
    ABox.setItemIndex(AItems.isEmpty() ? -1 : 0);
}

QString chosenValue(const ReportLauncherForm& AForm, const QString& ABox)
{
    auto* box = qobject_cast<ImageComboBox*>(AForm.control(ABox));
    return box && box->ItemIndex() >= 0 ? box->editValue().toString() : QString();
}

namespace {

void rebuildNext(ReportLauncherForm& AForm, const QStringList& AChain, int AIndex)
{
    if (AIndex + 1 >= AChain.size())
        return;
    auto* current = qobject_cast<ImageComboBox*>(AForm.control(AChain.at(AIndex)));
    auto* next = qobject_cast<ImageComboBox*>(AForm.control(AChain.at(AIndex + 1)));
    if (!current || !next)
        return;
    const int chosen = current->ItemIndex();
    QList<ReportParams::GroupingChoice> items;
    for (int i = 0; i < current->Items().Count(); ++i)
        if (i == 0 || i != chosen)
            items.append({current->Items()[i].Value, current->Items()[i].Description});
    // Rebuilt quietly: the next level's own change is the one made below.
    DataEditor* ed = AForm.editor(AChain.at(AIndex + 1));
    const auto handler = std::exchange(ed->OnChange, {});
    setChoices(*next, items);
    ed->OnChange = handler;
    const bool enabled = chosen > 0;
    next->setEnabled(enabled);
    if (QLabel* caption = captionOf(AForm, AChain.at(AIndex + 1)))
        caption->setEnabled(enabled);
    rebuildNext(AForm, AChain, AIndex + 1);
}

} // namespace

void chainGroupings(ReportLauncherForm& AForm, const QStringList& AChain)
{
    for (int i = 0; i + 1 < AChain.size(); ++i)
        AForm.editor(AChain.at(i))->OnChange = [&AForm, AChain, i] { rebuildNext(AForm, AChain, i); };
    rebuildNext(AForm, AChain, 0);
}

// ---------------------------------------------------------------- grouping values

GroupExpression groupExpression(const QString& AValue, const QStringList& AClassTitle)
{
    struct Entry {
        const char* value;
        const char* key;
        const char* code;
        const char* name;
    };
    static const Entry entries[] = {
        {"NombreTercAg", "AgenteId", "NumeroNitAg", "NombreTercAg"},
        {"NombreTercCr", "CreadoPor", "NumeroNitCr", "NombreTercCr"},
        {"NombreTerc", "TerceroId", "NumeroNit", "NombreTerc"},
        {"CodigoBod", "CodigoBod", "CodigoBod", "NombreBod"},
        {"TipoDocId", "TipoDocId", "TipoDocId", "NombreTDoc"},
        {"CodigoGrp", "CodigoGrp", "CodigoGrp", "NombreGrp"},
        {"GrupoId", "CodigoGrp", "CodigoGrp", "NombreGrp"},
        {"CodigoProy", "CodigoProy", "CodigoProy", "NombreProy"},
    };
    for (const Entry& e : entries)
        if (AValue == QLatin1String(e.value))
            return {ReportParams::fieldRef(QLatin1String(e.key)),
                    ReportParams::groupTitle({QLatin1String(e.code), QLatin1String(e.name)})};
    static const QString kClass = QStringLiteral("CodigoClas");
    if (AValue.size() == kClass.size() + 1 && AValue.startsWith(kClass)) {
        const QChar n = AValue.back();
        if (n >= QLatin1Char('1') && n <= QLatin1Char('5')) {
            QStringList fields;
            for (const QString& f : AClassTitle)
                fields << f.arg(n);
            return {ReportParams::fieldRef(AValue), ReportParams::groupTitle(fields)};
        }
    }
    return {};
}

bool groups(const QString& AValue)
{
    return !AValue.isEmpty() && AValue != QLatin1String("0");
}

void writeGroupLevels(TClientDataSet& AParams, const QStringList& AValues, bool ASkipUngrouped,
                      const QStringList& AClassTitle)
{
    for (int i = 0; i < AValues.size(); ++i) {
        const QString& value = AValues.at(i);
        if (ASkipUngrouped && !groups(value))
            continue;
        const QString n = QString::number(i + 1);
        const GroupExpression e = groupExpression(value, AClassTitle);
        AParams.FieldByName(QStringLiteral("Grupo") + n)->SetAsString(value);
        AParams.FieldByName(QStringLiteral("Condicion") + n)->SetAsString(e.condition);
        AParams.FieldByName(QStringLiteral("TituloGrp") + n)->SetAsString(e.title);
    }
}

// ---------------------------------------------------------------- data views

ReportColumn column(const char* AField, const char* ACaption, unsigned AFlags)
{
    ReportColumn c{.field = QLatin1String(AField),
                   .caption = ACaption ? QString::fromUtf8(ACaption) : QLatin1String(AField),
                   .objectName = QStringLiteral("tvDatos") + QLatin1String(AField)};
    if (AFlags & Money)
        c.format = QStringLiteral(",0.00;-,0.00;#");
    if (AFlags & Sum)
        c.footer = ReportSummary::Sum;
    if (AFlags & GroupSum)
        c.groupFooter = ReportSummary::Sum;
    c.hidden = AFlags & Hidden;
    if (AFlags & (Centre | DayDate))
        c.align = Qt::AlignHCenter;
    if (AFlags & DayDate)
        c.format = QStringLiteral("dd/mm/yyyy");
    return c;
}

} // namespace InventoryReport
