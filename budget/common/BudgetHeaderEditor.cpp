#include "budget/common/BudgetHeaderEditor.h"

#include "budget/common/BudgetDocSpec.h"
#include "budget/common/BudgetRules.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The length of the stored cause of voiding.
constexpr int kCausaAnulMax = 250;

DataEditor* editorOf(QWidget* AControl)
{
    return dynamic_cast<DataEditor*>(AControl);
}

} // namespace

CodeCheck closedDocumentCheck(const QString& AObject, const QString& AMethod, const QString& AKeyParam,
                              const QString& ANotFound, const QString& ANotClosed, StringPairs AAssign)
{
    return CodeCheck{.objectName = AObject,
                     .cls = QStringLiteral("TPresupto"),
                     .method = AMethod,
                     .params = {{.src = CodeCheckParam::RecordField, .name = QStringLiteral("Vigencia"), .field = QStringLiteral("Vigencia")},
                                {.src = CodeCheckParam::IntText, .name = AKeyParam}},
                     .trimText = true,
                     .refusals = {{.kind = CodeRefusal::TextIn, .values = {QStringLiteral("0")}, .message = {}},
                                  {.kind = CodeRefusal::NoRow, .message = ANotFound},
                                  {.kind = CodeRefusal::FieldNotIn,
                                   .field = QStringLiteral("Estado"),
                                   .values = {QStringLiteral("CE")},
                                   .message = ANotClosed}},
                     .assign = std::move(AAssign)};
}

CodeCheck typedDocumentCheck(const QString& AObject, QLineEdit& ABox, TClientDataSet& AHeader, bool AEmptiedClears)
{
    QLineEdit* box = &ABox;
    const auto typed = [box] { return DocKey::parseTypeAndNumber(box->text().trimmed()); };
    CodeCheck check{.objectName = AObject,
                    .cls = QStringLiteral("TContable"),
                    .method = QStringLiteral("getDocumentoContable"),
                    .params = {{.src = CodeCheckParam::Computed, .name = "TipoDocId", .compute = [typed] { return typed().tipoDocId; }},
                               {.src = CodeCheckParam::Computed,
                                .name = "Documento",
                                .compute = [typed] { return QString::number(typed().documento); }}},
                    .trimText = true,
                    .refusals = {{.kind = CodeRefusal::NoRow, .message = "Tipo y número de documento especificado no válido"}}};
    if (AEmptiedClears)
        check.emptiedClears = {QStringLiteral("TipoDocId"), QStringLiteral("Documento")};
    TClientDataSet* doc = &AHeader;
    check.after = [doc, typed](TClientDataSet&, DataEditor&) {
        const DocKey key = typed();
        if (doc->State() == dsBrowse)
            doc->Edit();
        BudgetRules::setIfPresent(*doc, QStringLiteral("TipoDocId"), key.tipoDocId);
        BudgetRules::setIfPresent(*doc, QStringLiteral("Documento"), key.documento);
    };
    return check;
}

BudgetHeaderEditor::BudgetHeaderEditor(const BudgetDocSpec& ASpec, DataFactory AMakeData, QObject* AOwner)
    : TfrmBase(AOwner), FSpec(ASpec), FMakeData(AMakeData)
{
    setCaption(FSpec.headerEditor.caption);
    buildComponents();
}

BudgetHeaderEditor::~BudgetHeaderEditor() = default;

void BudgetHeaderEditor::buildComponents()
{
    dsDocumento = new TDataSource(QStringLiteral("dsDocumento"), this);
    auto* v = new QVBoxLayout(this);
    // The capture page, under the editor's caption (an adjustment's, once the document is known).
    auto* pages = new PageControl(this, QStringLiteral("pcPagina"));
    tsPagina = pages->addSheet(QStringLiteral("pnPagina"),
                               FSpec.headerEditor.page.isEmpty() ? FSpec.headerEditor.caption : FSpec.headerEditor.page);
    pnPagina = tsPagina;
    auto* g = new QGridLayout(pnPagina);
    int row = 0;
    for (const BudgetHeaderField& f : FSpec.headerEditor.fields) {
        QWidget* control = nullptr;
        switch (f.kind) {
        case BudgetFieldKind::Date:
            control = new DateEdit(pnPagina, f.name);
            break;
        case BudgetFieldKind::Memo:
            control = new Memo(pnPagina, f.name);
            break;
        case BudgetFieldKind::Choice: {
            auto* combo = new ImageComboBox(pnPagina, f.name);
            for (const StringPair& item : f.items)
                combo->Items().Add(item.second, item.first);
            control = combo;
            break;
        }
        case BudgetFieldKind::Lookup: {
            auto* combo = new LookupComboBox(pnPagina, f.name);
            combo->Properties().CharCase = TEditCharCase::ecUpperCase;
            control = combo;
            break;
        }
        default: {
            auto* edit = new TextEdit(pnPagina, f.name);
            if (f.kind == BudgetFieldKind::Upper)
                edit->setCharCase(TEditCharCase::ecUpperCase);
            control = edit;
            break;
        }
        }
        auto* caption = new QLabel(f.caption, pnPagina);
        caption->setObjectName(QStringLiteral("lb") + f.name.mid(2));
        caption->setBuddy(control);
        g->addWidget(caption, row, 0);
        g->addWidget(control, row, 1, 1, f.wide ? 2 : 1);
        FControls.insert(f.name, control);
        FControls.insert(caption->objectName(), caption);
        if (f.button) {
            auto* button = new QToolButton(pnPagina);
            button->setObjectName(QStringLiteral("bt") + f.name.mid(2));
            button->setText(QStringLiteral("..."));
            g->addWidget(button, row, 2);
            FControls.insert(button->objectName(), button);
        }
        if (!f.nameLabel.isEmpty()) {
            auto* name = new Label(QString(), pnPagina, f.nameLabel);
            g->addWidget(name, row, f.button ? 3 : 2);
            FControls.insert(f.nameLabel, name);
        }
        ++row;
    }
    g->setColumnStretch(2, 1);
    v->addWidget(pages);

    pnAnular = new QWidget(this);
    pnAnular->setObjectName(QStringLiteral("pnAnular"));
    auto* anular = new QHBoxLayout(pnAnular);
    edCausaAnul = new Memo(pnAnular, QStringLiteral("edCausaAnul"));
    auto* causa = new QLabel(QStringLiteral("Causa :"), pnAnular);
    causa->setBuddy(edCausaAnul);
    anular->addWidget(causa);
    anular->addWidget(edCausaAnul, 1);
    v->addWidget(pnAnular);

    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    resize(620, 380);
}

TClientDataSet* BudgetHeaderEditor::documento() const
{
    return dmLocal ? dmLocal->dataset(QStringLiteral("tbDocumento")) : nullptr;
}

QString BudgetHeaderEditor::header(const QString& AField) const
{
    return FormHelpers::fieldText(documento(), AField);
}

bool BudgetHeaderEditor::isAdjustment() const
{
    return FSpec.isAdjustment(header(FSpec.typeParam)) || FSpec.isAdjustment(FTipo);
}

void BudgetHeaderEditor::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir el documento de presupuesto."));
    dmLocal = FMakeData(this);
    dmLocal->setConexion(*dm, true);
    bindLookups();
    const FormHelpers::ScopeExit finally([this] { activateLookups(); });

    // Without "MOD" the header is only shown.
    const bool permitido = dm->getPermiso(FSpec.library, QStringLiteral("MOD"));

    FOperacion = getRecOperation(AParams);
    FTipo = AParams.values(FSpec.typeParam);
    FVigencia = AParams.values(QStringLiteral("Vigencia")).trimmed().toInt();
    FNumero = AParams.values(FSpec.keyField).trimmed().toInt();
    TClientDataSet* doc = documento();
    {
        TTCPClientCall call(*dmLocal->svrCont, FSpec.mRead, FSpec.serverClass);
        call->AddParam(QStringLiteral("Vigencia"), FVigencia);
        call->AddParam(FSpec.keyField, FNumero);
        call->getDataSet(doc, nullptr, QStringLiteral("result"), true);
        for (const StringPair& side : FSpec.headerEditor.readSides)
            call->getDataSet(dmLocal->dataset(side.second), nullptr, side.first, false);
    }
    const BudgetHeaderSpec& spec = FSpec.headerEditor;
    const bool ajuste = isAdjustment();
    if (ajuste && !spec.adjustmentCaption.isEmpty()) {
        setCaption(spec.adjustmentCaption);
        tsPagina->setCaption(spec.adjustmentCaption);
    }
    switch (FOperacion) {
    case rcAdd: {
        pnAnular->setVisible(false);
        if (!doc->Active())
            throw AppError(QStringLiteral("El servidor no devolvió la estructura del documento."));
        doc->EmptyDataSet();
        for (const StringPair& side : spec.readSides)
            if (TClientDataSet* rows = dmLocal->dataset(side.second); rows && rows->Active())
                rows->EmptyDataSet();
        doc->Append();
        BudgetRules::setIfPresent(*doc, QStringLiteral("Vigencia"), FVigencia);
        BudgetRules::setIfPresent(*doc, QStringLiteral("FechaDoc"), QDateTime(Clock::instance().now().date(), QTime(0, 0)));
        if (!FSpec.typeParam.isEmpty())
            BudgetRules::setIfPresent(*doc, FSpec.typeParam, FTipo);
        BudgetRules::setIfPresent(*doc, QStringLiteral("Estado"), QStringLiteral("AC"));
        for (const StringPair& v : spec.newValues)
            BudgetRules::setIfPresent(*doc, v.first, v.second);
        doc->Post();
        QWidget* first = FSpec.isAdjustment(FTipo) ? control(spec.adjustmentFocus) : nullptr;
        setFocusCtl(first ? first : control(spec.fields.value(0).name));
        break;
    }
    case rcCopy: {
        // The document read, as a new one: saved with Operacion 0 and appended by the list.
        pnAnular->setVisible(false);
        if (!doc->Active() || doc->IsEmpty())
            throw AppError(QStringLiteral("El servidor no devolvió el documento a copiar."));
        doc->First();
        doc->Edit();
        for (const StringPair& c : spec.copyClears)
            BudgetRules::setIfPresent(*doc, c.first, c.second);
        BudgetRules::setIfPresent(*doc, FSpec.keyField, 0);
        BudgetRules::setIfPresent(*doc, QStringLiteral("Vigencia"), FVigencia);
        BudgetRules::setIfPresent(*doc, QStringLiteral("FechaDoc"), QDateTime(Clock::instance().now().date(), QTime(0, 0)));
        if (!FSpec.typeParam.isEmpty())
            BudgetRules::setIfPresent(*doc, FSpec.typeParam, FTipo);
        BudgetRules::setIfPresent(*doc, QStringLiteral("Estado"), QStringLiteral("AC"));
        doc->Post();
        FOperacion = rcAdd;
        setFocusCtl(control(spec.copyFocus.isEmpty() ? spec.fields.value(0).name : spec.copyFocus));
        break;
    }
    case rcAnl:
        setCaption(QStringLiteral("Anular ") + Caption() + QLatin1Char('?'));
        setControlEnabled(pnPagina, false);
        pnAnular->setVisible(true);
        edCausaAnul->setEnabled(true);
        setFocusCtl(edCausaAnul);
        break;
    default:
        pnAnular->setVisible(false);
        setFocusCtl(control(spec.modifyFocus));
        break;
    }
    for (const BudgetHeaderField& f : spec.fields) {
        const QList<QWidget*> row{control(f.name), control(QStringLiteral("lb") + f.name.mid(2)), control(f.nameLabel)};
        for (QWidget* w : row) {
            if (!w)
                continue;
            if (f.adjustmentOnly || f.documentOnly)
                w->setVisible(f.adjustmentOnly == ajuste);
        }
        // The number a document was made from stays; an adjustment's beneficiary is the adjusted one's.
        if ((f.lockedOnModify && FOperacion == rcMod) || (f.adjustmentLocked && ajuste) || f.alwaysLocked) {
            control(f.name)->setEnabled(false);
            if (QWidget* button = control(QStringLiteral("bt") + f.name.mid(2)))
                button->setEnabled(false);
        }
    }
    // A document that is not open is only shown.
    if (header(QStringLiteral("Estado")) != QLatin1String("AC")) {
        setControlEnabled(pnPagina, false);
        edCausaAnul->setEnabled(false);
        btAceptar->setEnabled(false);
    }
    if (!permitido) {
        setControlEnabled(pnPagina, false);
        btAceptar->setEnabled(false);
    }
    bindFields();
    bindChecks();
}

void BudgetHeaderEditor::bindFields()
{
    for (const BudgetHeaderField& f : FSpec.headerEditor.fields) {
        if (DataEditor* e = f.field.isEmpty() ? nullptr : editorOf(control(f.name)))
            e->setDataBinding(dsDocumento, f.field);
        // A label without a field is the member's to fill.
        if (DataEditor* e = f.nameLabel.isEmpty() || f.nameField.isEmpty() ? nullptr : editorOf(control(f.nameLabel)))
            e->setDataBinding(dsDocumento, f.nameField);
    }
    dsDocumento->SetDataSet(documento());
}

void BudgetHeaderEditor::btAceptarClick()
{
    if (FOperacion == rcAnl)
        GuardarAnulacion();
    else
        GuardarDocumento();
}

void BudgetHeaderEditor::GuardarDocumento()
{
    VerificarOnExits();
    // A code refused when its box was left is still in the record: checked again.
    recheckCodeBoxes(this);
    TClientDataSet* doc = documento();
    if (doc->State() != dsBrowse)
        doc->Post();
    const bool ajuste = FSpec.isAdjustment(header(FSpec.typeParam));
    for (const BudgetRequirement& r : FSpec.headerEditor.required) {
        if ((r.adjustmentOnly && !ajuste) || (r.documentOnly && ajuste))
            continue;
        QWidget* c = control(r.control);
        if (!r.positive) {
            VerificarRequerido(c, r.message);
            continue;
        }
        const QString field = [&] {
            for (const BudgetHeaderField& f : FSpec.headerEditor.fields)
                if (f.name == r.control)
                    return f.field;
            return QString();
        }();
        if (header(field).toInt() <= 0) {
            SetFocusControl(c);
            throw AppError(r.message);
        }
    }
    {
        TTCPClientCall call(*dmLocal->svrCont, FSpec.mSave, FSpec.serverClass);
        call->AddParam(QStringLiteral("Registro"), doc);
        addSaveSides(call.client());
        call->AddParam(QStringLiteral("Operacion"), int(FOperacion));
        // The saved document handed back is this reply's or none, never the row a code
        // check left in the work table.
        takeReplyTable(call.client(), dmLocal->dataset(QStringLiteral("tbTrabajo")), nullptr, QStringLiteral("result"), true);
    }
    AddResultParam(QStringLiteral("Documento"), static_cast<QObject*>(dmLocal->dataset(QStringLiteral("tbTrabajo"))), true);
    AddResultParam(QStringLiteral("Operacion"), QString::number(int(FOperacion)));
    // Stored: a list that fails to take it says so, and the editor still closes.
    CloseSaved(mrOk);
}

void BudgetHeaderEditor::GuardarAnulacion()
{
    VerificarOnExits();
    VerificarRequerido(edCausaAnul, QStringLiteral("No se ha especificado la Causa de la Anulación"));
    // The cause is stored in 250 characters: a longer one is refused as typed, never cut.
    if (edCausaAnul->Text().size() > kCausaAnulMax)
        RaiseException(edCausaAnul, QStringLiteral("La Causa de la Anulación no puede tener más de %1 caracteres (tiene %2)")
                                        .arg(kCausaAnulMax)
                                        .arg(edCausaAnul->Text().size()));
    {
        TTCPClientCall call(*dmLocal->svrCont, FSpec.mVoid, FSpec.serverClass);
        // The key received, never an edited one.
        call->AddParam(QStringLiteral("Vigencia"), FVigencia);
        call->AddParam(FSpec.keyField, FNumero);
        call->AddParam(QStringLiteral("CausaAnul"), edCausaAnul->Text());
        takeReplyTable(call.client(), dmLocal->dataset(QStringLiteral("tbTrabajo")), nullptr, QStringLiteral("result"), true);
    }
    AddResultParam(QStringLiteral("Documento"), static_cast<QObject*>(dmLocal->dataset(QStringLiteral("tbTrabajo"))), true);
    AddResultParam(QStringLiteral("Operacion"), QStringLiteral("1"));
    CloseSaved(mrOk);
}
