#include "framework/formfoundation/catalog/CatalogEditorForm.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "framework/formfoundation/catalog/CatalogSpecList.h"
#include "framework/formfoundation/catalog/EditorOperations.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/LookupBinder.h"
#include "framework/lookupcore/LookupFamilies.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

QString editorName(const FieldSpec& f)
{
    return f.objectName.isEmpty() ? QStringLiteral("db") + f.field : f.objectName;
}

} // namespace

template class SpecList<ValueItem>;
template class SpecList<FieldSpec>;
template class SpecList<SheetSpec>;
template class SpecList<Required>;
template class SpecList<NewDefault>;
template class SpecList<EditorKey>;
template class SpecList<SaveParam>;

ItemSource::~ItemSource() = default;
FieldSpec::~FieldSpec() = default;
SheetSpec::~SheetSpec() = default;
Required::~Required() = default;
EditorCall::~EditorCall() = default;
SaveParam::~SaveParam() = default;
CopySpec::~CopySpec() = default;
CatalogEditorSpec::~CatalogEditorSpec() = default;

CatalogEditorForm::CatalogEditorForm(const CatalogEditorSpec& spec, QObject* AOwner)
    : TfrmBase(AOwner), m_spec(spec)
{
    applyCatalogDefaults(m_spec, catalogDefaultsAt(&spec));
    if (const SpecProblems problems = validateSpec(m_spec); !problems.isEmpty()) {
        reportSpecProblems(m_spec.formClass, problems);
        throw AppError(specProblemsMessage(m_spec.formClass, problems));
    }
    setObjectName(m_spec.formClass);
    // Every table-built editor shares this C++ type: the registered name is its class name.
    if (!m_spec.formClass.isEmpty())
        setFormClassName(m_spec.formClass);
    setCaption(m_spec.caption);
    buildForm();
    buildSheets();
    buildFields();
}

CatalogEditorForm::~CatalogEditorForm() = default;

// ---------------------------------------------------------------- building

void CatalogEditorForm::buildForm()
{
    m_source = new TDataSource(QStringLiteral("dsRegistro"), this);
    auto* outer = new QVBoxLayout(this);
    m_pages = new PageControl(this, QStringLiteral("pcCaptura"));
    m_sheet = m_pages->addSheet(QStringLiteral("tsCaptura"), m_spec.page);
    m_grid = new QGridLayout(m_sheet);
    m_grid->setColumnStretch(1, 1);
    outer->addWidget(m_pages, 1);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("pnBotones"));
    auto* row = new QHBoxLayout(bottom);
    row->addStretch(1);
    m_accept = new QPushButton(m_spec.acceptCaption, bottom);
    m_accept->setObjectName(QStringLiteral("btAceptar"));
    // Enter in an editor must not save by surprise: neither button is the dialog's default.
    m_accept->setAutoDefault(false);
    m_cancel = new QPushButton(QStringLiteral("Cancelar"), bottom);
    m_cancel->setObjectName(QStringLiteral("btCerrar"));
    m_cancel->setAutoDefault(false);
    row->addWidget(m_accept);
    row->addWidget(m_cancel);
    outer->addWidget(bottom);

    connect(m_accept, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
    connect(m_cancel, &QPushButton::clicked, this, guardedSlot([this](bool) { Close(mrCancel); }));
    // btCerrar is the Cancel button: Esc anywhere in the editor presses it.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, guardedSlot([this] {
                if (m_cancel->isEnabled())
                    m_cancel->click();
            }));
}

QWidget* CatalogEditorForm::createEditor(const FieldSpec& f, QWidget* parent)
{
    const QString name = editorName(f);
    switch (f.kind) {
    case EditorKind::Text:
    case EditorKind::Upper:
    case EditorKind::Lower: {
        auto* e = new TextEdit(parent, name);
        e->setCharCase(f.kind == EditorKind::Upper   ? TEditCharCase::ecUpperCase
                       : f.kind == EditorKind::Lower ? TEditCharCase::ecLowerCase
                                                     : TEditCharCase::ecNormal);
        if (f.maxLength > 0)
            e->setMaxLength(f.maxLength);
        if (!f.mask.isEmpty())
            e->setRegExMask(f.mask);
        return e;
    }
    case EditorKind::Memo:
        return new Memo(parent, name);
    case EditorKind::Calc: {
        auto* e = new CalcEdit(parent, name);
        if (!f.format.isEmpty())
            e->setDisplayFormat(f.format);
        return e;
    }
    case EditorKind::Spin: {
        auto* e = new SpinEdit(parent, name);
        e->setRange(f.minValue, f.maxValue);
        return e;
    }
    case EditorKind::Date:
        return new DateEdit(parent, name);
    case EditorKind::Time:
        return new TimeEdit(parent, name);
    case EditorKind::DateTime:
        return new DateTimeEdit(parent, name);
    case EditorKind::Check:
    case EditorKind::CheckInverted: {
        auto* e = new CheckBox(f.label, parent, name);
        if (f.kind == EditorKind::CheckInverted) {
            e->ValueChecked = QStringLiteral("N");
            e->ValueUnchecked = QStringLiteral("S");
        }
        return e;
    }
    case EditorKind::ImageCombo: {
        auto* e = new ImageComboBox(parent, name);
        for (const ValueItem& it : f.items)
            e->Items().Add(it.description, it.value);
        return e;
    }
    case EditorKind::Combo: {
        auto* e = new ComboBox(parent, name);
        e->setEditable(true);
        e->setInsertPolicy(QComboBox::NoInsert);
        if (f.upperCase)
            e->setCharCase(TEditCharCase::ecUpperCase);
        for (const ValueItem& it : f.items)
            e->addItem(it.description.isEmpty() ? it.value : it.description);
        return e;
    }
    case EditorKind::CheckGroup: {
        auto* e = new TCheckGroup(f.label, parent, name);
        for (const ValueItem& it : f.items)
            e->addItem(it.description, it.value);
        return e;
    }
    case EditorKind::Lookup: {
        auto* e = new LookupComboBox(parent, name);
        if (f.upperCase)
            e->Properties().CharCase = TEditCharCase::ecUpperCase;
        return e;
    }
    case EditorKind::Display:
        return new Label(f.field.isEmpty() ? f.text : QString(), parent, name);
    }
    return nullptr;
}

void CatalogEditorForm::buildSheets()
{
    m_sheets.insert(m_sheet->objectName().toLower(), m_sheet);
    for (const SheetSpec& s : m_spec.sheets) {
        PageControl* pages = m_pages;
        if (!s.parent.isEmpty()) {
            const QString holder = s.parent.toLower();
            pages = m_innerPages.value(holder);
            if (!pages) {
                TabSheet* parent = m_sheets.value(holder);
                if (!parent)
                    continue;   // refused by the table check
                pages = new PageControl(parent, s.pageControl);
                m_innerPages.insert(holder, pages);
            }
        }
        TabSheet* sheet = pages->addSheet(s.objectName, s.caption);
        auto* grid = new QGridLayout(sheet);
        grid->setColumnStretch(1, 1);
        m_sheets.insert(s.objectName.toLower(), sheet);
    }
}

TabSheet* CatalogEditorForm::sheet(const QString& AObjectName) const
{
    return m_sheets.value(AObjectName.toLower());
}

void CatalogEditorForm::buildFields()
{
    QHash<TabSheet*, int> rows;
    // The first free column of each page's last row: where a field placed beside goes.
    QHash<TabSheet*, int> nextColumn;
    for (const FieldSpec& f : m_spec.fields) {
        TabSheet* page = f.sheet.isEmpty() ? m_sheet : m_sheets.value(f.sheet.toLower());
        if (!page)
            continue;   // refused by the table check
        auto* grid = static_cast<QGridLayout*>(page->layout());
        const bool beside = f.beside && rows.value(page) > 0;
        const int row = beside ? rows.value(page) - 1 : rows.value(page);
        int column = beside ? nextColumn.value(page) : 0;
        QWidget* w = createEditor(f, page);
        if (!w)
            continue;
        if (f.width > 0)
            w->setFixedWidth(f.width);
        const bool captionInside = f.kind == EditorKind::Check || f.kind == EditorKind::CheckInverted ||
                                   f.kind == EditorKind::CheckGroup;
        if (!captionInside && !f.label.isEmpty()) {
            auto* lb = new QLabel(f.label, page);
            lb->setObjectName(QStringLiteral("lb") + (f.field.isEmpty() ? w->objectName().mid(2) : f.field));
            lb->setBuddy(w);
            grid->addWidget(lb, row, column);
        }
        if (captionInside && !beside) {
            grid->addWidget(w, row, 0, 1, 3);
            column = 3;
        } else if (captionInside) {
            grid->addWidget(w, row, column++);
        } else {
            // A field of its own row keeps the label and editor columns even without a label.
            if (!f.label.isEmpty() || !beside)
                ++column;
            grid->addWidget(w, row, column++);
        }
        TDataSource* source = m_source;
        if (!f.dataset.isEmpty()) {
            TDataSource*& other = m_otherSources[f.dataset.toLower()];
            if (!other)
                other = new TDataSource(QStringLiteral("ds") + f.dataset, this);
            source = other;
        }
        if (DataEditor* ed = DataEditor::of(w); ed && !f.field.isEmpty())
            ed->setDataBinding(source, f.field);
        m_controls.insert(w->objectName().toLower(), w);
        if (!f.field.isEmpty() && !m_controls.contains(f.field.toLower()))
            m_controls.insert(f.field.toLower(), w);
        if (f.kind == EditorKind::Lookup && !f.nameField.isEmpty()) {
            auto* shown = new Label(QString(), page, QStringLiteral("db") + f.nameField);
            shown->setDataBinding(source, f.nameField);
            grid->addWidget(shown, row, column);
            m_controls.insert(shown->objectName().toLower(), shown);
        } else if (!f.unit.isEmpty()) {
            auto* unit = new QLabel(f.unit, page);
            unit->setObjectName(QStringLiteral("lb") + (f.field.isEmpty() ? w->objectName().mid(2) : f.field) +
                                QStringLiteral("Unidad"));
            grid->addWidget(unit, row, column);
        }
        // The name or unit column is kept on a row of its own, so beside fields line up.
        if (!captionInside && (!beside || !f.nameField.isEmpty() || !f.unit.isEmpty()))
            ++column;
        nextColumn.insert(page, column);
        rows.insert(page, row + 1);
    }
    // The inner pages of a sheet come below its editors and take the room left.
    for (auto it = m_sheets.cbegin(); it != m_sheets.cend(); ++it) {
        auto* grid = static_cast<QGridLayout*>(it.value()->layout());
        const int row = rows.value(it.value());
        if (PageControl* inner = m_innerPages.value(it.key()))
            grid->addWidget(inner, row, 0, 1, qMax(3, grid->columnCount()));
        grid->setRowStretch(row, 1);
    }
}

void CatalogEditorForm::setFieldShown(const QString& AField, bool AShown)
{
    for (const FieldSpec& f : m_spec.fields) {
        const QString obj = f.objectName.isEmpty() ? QStringLiteral("db") + f.field : f.objectName;
        if (f.field.compare(AField, Qt::CaseInsensitive) != 0 && obj.compare(AField, Qt::CaseInsensitive) != 0)
            continue;
        const QString stem = f.field.isEmpty() ? obj.mid(2) : f.field;
        QStringList names{obj, QStringLiteral("lb") + stem, QStringLiteral("lb") + stem + QStringLiteral("Unidad")};
        if (!f.nameField.isEmpty())
            names << QStringLiteral("db") + f.nameField;
        for (const QString& n : names)
            if (QWidget* w = findChild<QWidget*>(n))
                w->setVisible(AShown);
    }
}

QWidget* CatalogEditorForm::control(const QString& objectNameOrField) const
{
    if (QWidget* w = m_controls.value(objectNameOrField.toLower()))
        return w;
    return findChild<QWidget*>(objectNameOrField);
}

QWidget* CatalogEditorForm::requireControl(const QString& objectNameOrField) const
{
    // A name in the table that matches no control is a mistake of the table: say so
    // rather than skip a check or a lock.
    if (QWidget* w = control(objectNameOrField))
        return w;
    throw AppError(QStringLiteral("No existe el control %1 del formulario %2.").arg(objectNameOrField, m_spec.formClass));
}

DataEditor* CatalogEditorForm::editor(const QString& objectNameOrField) const
{
    QWidget* w = control(objectNameOrField);
    return w ? DataEditor::of(w) : nullptr;
}

LookupBinder& CatalogEditorForm::lookupBinder(const QString& AFamily)
{
    const QString key = AFamily.toUpper();
    if (LookupBinder* b = m_binders.value(key))
        return *b;
    const lookup::FamilyEntry* family = lookup::familyNamed(AFamily);
    if (!family)
        throw AppError(QStringLiteral("No existe la familia de búsquedas %1.").arg(AFamily));
    LookupBinder* b = family->makeBinder(this, m_dmLocal ? m_dmLocal->svrFind : nullptr);
    // Freed before the combos it serves (the base form's destructor sees to it).
    b->setProperty("deleteBeforeControls", true);
    m_binders.insert(key, b);
    return *b;
}

LookupBinder* CatalogEditorForm::binderOf(const QWidget* ACombo) const
{
    return m_boundBy.value(ACombo);
}

TDataSource* CatalogEditorForm::dataSourceOf(const QString& datasetName) const
{
    return m_otherSources.value(datasetName.toLower());
}

TClientDataSet* CatalogEditorForm::dataset(const QString& name)
{
    if (m_dmLocal)
        if (TClientDataSet* ds = m_dmLocal->dataset(name))
            return ds;
    for (TClientDataSet* ds : std::as_const(m_sideSets))
        if (ds->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return ds;
    auto* ds = new TClientDataSet(name, this);
    m_sideSets.append(ds);
    return ds;
}

TTCPClient& CatalogEditorForm::svrCont() const
{
    if (!m_dmLocal || !m_dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    return *m_dmLocal->svrCont;
}

CodeCheckEnv CatalogEditorForm::codeCheckEnv()
{
    CodeCheckEnv env;
    env.conn = m_dmLocal ? m_dmLocal->svrCont : nullptr;
    QPointer<CatalogEditorForm> self(this);
    env.dataset = [self](const QString& name) -> TClientDataSet* { return self ? self->dataset(name) : nullptr; };
    env.record = tbRegistro();
    env.form = this;
    return env;
}

void CatalogEditorForm::bindLookups()
{
    for (const FieldSpec& f : m_spec.fields) {
        if (f.kind != EditorKind::Lookup || f.lookup.isEmpty())
            continue;
        auto* combo = qobject_cast<LookupComboBox*>(control(editorName(f)));
        if (!combo)
            continue;
        auto params = std::make_unique<StringList>();
        for (const CallParam& p : f.lookupParams) {
            switch (p.from.kind) {
            case ParamSource::Control:
                params->addObject(p.name, control(p.sourceName()));
                break;
            case ParamSource::Context:
                params->add(p.name + QLatin1Char('=') + key(p.sourceName()).toString());
                break;
            default:
                params->add(p.name + QLatin1Char('=') + p.from.value.toString());
                break;
            }
        }
        if (params->isEmpty())
            params.reset();
        const lookup::FamilyEntry* family = lookup::familyOfBinding(f.lookup);
        if (!family)
            throw AppError(QStringLiteral("No existe la búsqueda %1 del control %2.").arg(f.lookup, combo->objectName()));
        LookupBinder& binder = lookupBinder(family->name);
        family->bind(binder, combo, f.lookup, std::move(params));
        m_boundBy.insert(combo, &binder);
    }
}

void CatalogEditorForm::bindChecks()
{
    for (const CodeCheck& c : m_spec.checks) {
        DataEditor* ed = DataEditor::of(requireControl(c.objectName));
        if (!ed)
            throw AppError(QStringLiteral("El control %1 del formulario %2 no es un editor.").arg(c.objectName,
                                                                                                   m_spec.formClass));
        bindCodeCheck(*ed, c, codeCheckEnv());
    }
}

void CatalogEditorForm::setBinderActive(bool on)
{
    for (LookupBinder* b : std::as_const(m_binders))
        b->setActive(on);
}

// ---------------------------------------------------------------- creation

void CatalogEditorForm::doCreateForm(StringList& AParams)
{
    // An editor that opens in some operations only refuses the others before anything is read.
    if (!editorOpensIn(m_spec.formClass, getRecOperation(AParams)))
        throw AppError(editorOperations(m_spec.formClass).refusal);
    bool hasLookups = false;
    for (const FieldSpec& f : m_spec.fields)
        hasLookups = hasLookups || (f.kind == EditorKind::Lookup && !f.lookup.isEmpty());

    m_dmLocal = m_spec.dataModule ? m_spec.dataModule(this) : new ModuleData(this);
    if (TdmBase* dm = dmData()) {
        m_dmLocal->setConexion(*dm, hasLookups);
        // Image combos show their items' pictures from the session's image list.
        for (ImageComboBox* box : findChildren<ImageComboBox*>())
            box->setImages(dm->ilImages);
    }

    m_operacion = getRecOperation(AParams);
    for (const EditorKey& k : m_spec.keys) {
        const QString text = AParams.values(k.name);
        if (k.type == EditorKey::Str) {
            m_keys.insert(k.name.toLower(), text);
        } else {
            bool ok = false;
            int v = text.trimmed().toInt(&ok);
            if (!ok)
                v = k.defaultValue;
            if (v == 0 && !k.session.isEmpty() && dmData())
                v = dmData()->sessionInt(k.session);
            m_keys.insert(k.name.toLower(), v);
        }
    }

    bindLookups();
    bindChecks();
    bindPicks();
    afterBuild();

    // The binders start answering only once the record is in place, whatever happens.
    auto activate = qScopeGuard([this] { setBinderActive(true); });
    if (m_spec.inert)
        return;
    if (m_spec.line) {
        m_line = std::make_unique<LineEditorMode>(*this, *m_spec.line);
        m_line->open(AParams, *tbRegistro(), [this](TClientDataSet& rec) { writeNewDefaults(rec); });
        m_operacion = m_line->operation();
        if (m_operacion == rcMod)
            ModificarRegistro();
        m_line->applyMode(m_sheet, m_accept);
    } else {
        loadRecord();
        switch (m_operacion) {
        case rcAdd:
            CrearRegistroNuevo();
            break;
        case rcMod:
            ModificarRegistro();
            break;
        case rcDel:
            EliminarRegistro();
            break;
        case rcCopy:
            CopiarRegistro();
            break;
        default:
            break;
        }
    }
    for (const FieldSpec& f : m_spec.fields)
        if (!f.source.dataset.isEmpty())
            if (DataEditor* ed = editor(editorName(f)))
                if (TClientDataSet* rows = dataset(f.source.dataset))
                    fillFromDataSet(ed, *rows, f.source);
    afterLoad();
    m_source->SetDataSet(tbRegistro());
    for (const FieldSpec& f : m_spec.fields)
        if (TDataSource* other = f.dataset.isEmpty() ? nullptr : m_otherSources.value(f.dataset.toLower()))
            other->SetDataSet(dataset(f.dataset));
    applyGate();
}

void CatalogEditorForm::loadRecord()
{
    TTCPClientCall call(svrCont(), m_spec.load.method, m_spec.load.cls);
    for (const CallParam& p : m_spec.load.params) {
        const QVariant v = p.from.kind == ParamSource::Context ? key(p.sourceName()) : p.from.value;
        if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
            call->AddParam(p.name, int64_t(v.toLongLong()));
        else
            call->AddParam(p.name, v.toString());
    }
    TClientDataSet* fields = m_spec.load.fieldsTemplate.isEmpty() ? nullptr : dataset(m_spec.load.fieldsTemplate);
    bool run = true;
    const auto sides = [&] {
        for (const auto& [member, target] : m_spec.load.sides) {
            call->getDataSet(dataset(target), nullptr, member, run);
            run = false;
        }
    };
    if (m_spec.load.sidesFirst)
        sides();
    call->getDataSet(tbRegistro(), fields, QStringLiteral("result"), run);
    run = false;
    if (!m_spec.load.sidesFirst)
        sides();
}

void CatalogEditorForm::CrearRegistroNuevo()
{
    TClientDataSet* rec = tbRegistro();
    if (!rec->Active())
        rec->CreateDataSet();
    rec->EmptyDataSet();
    if (m_spec.insertNew)
        rec->Insert();
    else
        rec->Append();
    writeNewDefaults(*rec);
    rec->Post();
    if (m_spec.captionOnNew)
        setCaption(QStringLiteral("Nuevo ") + m_spec.caption);
}

void CatalogEditorForm::writeNewDefaults(TClientDataSet& rec)
{
    for (const NewDefault& d : m_spec.newDefaults) {
        TField* field = rec.FindField(d.field);
        if (!field)
            continue;
        switch (d.src) {
        case NewDefault::Value:
            field->SetValue(d.value);
            break;
        case NewDefault::Key:
            field->SetValue(key(d.value.toString().isEmpty() ? d.field : d.value.toString()));
            break;
        case NewDefault::CurrentYear:
            field->SetAsInteger(Clock::instance().now().date().year());
            break;
        }
    }
    onNewRecord(rec);
}

void CatalogEditorForm::ModificarRegistro()
{
    for (const QString& name : m_spec.lockedOnModify)
        requireControl(name)->setEnabled(false);
}

void CatalogEditorForm::EliminarRegistro()
{
    setCaption(QStringLiteral("Eliminar ") + m_spec.caption + m_spec.deleteSuffix);
    switch (m_spec.del) {
    case CatalogEditorSpec::Delete::PageDisabled:
        m_sheet->setEnabled(false);
        break;
    case CatalogEditorSpec::Delete::ControlsDisabled:
        setControlEnabled(m_sheet, false);
        break;
    case CatalogEditorSpec::Delete::Shown:
        break;
    }
}

void CatalogEditorForm::CopiarRegistro()
{
    if (!m_spec.copy)
        return;
    m_operacion = rcAdd;
    if (!m_spec.copy->key.isEmpty()) {
        const QVariant was = key(m_spec.copy->key);
        setKey(m_spec.copy->key, was.typeId() == QMetaType::Int ? QVariant(0) : QVariant(QStringLiteral("0")));
    }
    TClientDataSet* rec = tbRegistro();
    if (rec->Active() && !rec->IsEmpty()) {
        // Left in editing: the codes emptied are the user's to give.
        rec->Edit();
        for (const QString& name : m_spec.copy->emptied)
            if (TField* f = rec->FindField(name))
                f->Clear();
    }
    setCaption(QStringLiteral("Copiar ") + m_spec.caption + QStringLiteral(" como..."));
}

void CatalogEditorForm::applyGate()
{
    if (!m_spec.gate)
        return;
    TdmBase* dm = dmData();
    m_refused = !dm || !gateRule().granted(*dm);
    if (!m_refused)
        return;
    setControlReadOnly(m_sheet, true);
    if (m_spec.gateDisablesPage)
        m_sheet->setEnabled(false);
    m_accept->setEnabled(false);
}

void CatalogEditorForm::fillFromDataSet(DataEditor* combo, TClientDataSet& rows, const ItemSource& src)
{
    auto* box = dynamic_cast<ImageComboBox*>(combo);
    auto* plain = box ? nullptr : dynamic_cast<ComboBox*>(combo);
    if (!box && !plain)
        return;
    // The choice shown is the record's value: keep it across the refill.
    const QString typed = plain ? plain->currentText() : QString();
    if (box)
        box->Items().Clear();
    else
        plain->clear();
    auto restore = qScopeGuard([plain, typed] {
        if (plain && plain->isEditable())
            plain->setEditText(typed);
    });
    if (!rows.Active())
        return;
    if (!src.order.isEmpty())
        rows.SetIndexFieldNames(src.order);
    auto text = [&rows](const QString& name) -> QString {
        TField* f = rows.FindField(name);
        if (!f)
            return QString();
        if (f->DataType() == ftDate || f->DataType() == ftDateTime || f->DataType() == ftTimeStamp)
            return f->IsNull() ? QString() : f->AsDateTime().toString(QStringLiteral("dd/MM/yyyy"));
        return f->AsString();
    };
    for (rows.First(); !rows.Eof(); rows.Next()) {
        QString desc;
        if (src.descFormat.isEmpty()) {
            QStringList parts;
            for (const QString& f : src.descFields)
                parts << text(f);
            desc = parts.join(QStringLiteral(" - "));
        } else {
            desc = src.descFormat;
            // Highest first, so "%1" never eats the start of "%10".
            for (int i = int(src.descFields.size()); i >= 1; --i)
                desc.replace(QLatin1Char('%') + QString::number(i), text(src.descFields[i - 1]));
        }
        if (box)
            box->Items().Add(desc, text(src.valueField));
        else
            plain->addItem(src.descFields.isEmpty() && src.descFormat.isEmpty() ? text(src.valueField) : desc);
    }
    rows.First();
}

void CatalogEditorForm::afterLoad()
{
    if (m_spec.afterLoad)
        m_spec.afterLoad(*this);
}

void CatalogEditorForm::onNewRecord(TClientDataSet& rec)
{
    if (m_spec.onNewRecord)
        m_spec.onNewRecord(*this, rec);
}

void CatalogEditorForm::extraChecks()
{
    if (m_spec.extraChecks)
        m_spec.extraChecks(*this);
}

// ---------------------------------------------------------------- accept

void CatalogEditorForm::btAceptarClick()
{
    if (!m_accept->isEnabled() || m_spec.inert)
        return;
    // A value typed into the focused editor is posted (and validated) before anything
    // is checked or sent: otherwise it would be lost, or an old id saved.
    QWidget* focused = focusWidget();
    if (focused && isAncestorOf(focused))
        VerificarOnExits(focused);
    // A code refused when its box was left is still in the record: check it again.
    recheckCodeBoxes(this);
    // A line removed is only confirmed.
    if (m_line && m_line->readOnly()) {
        m_line->accept(*tbRegistro());
        return;
    }
    for (const Required& r : m_spec.required) {
        QWidget* w = requireControl(r.objectName);
        if (!r.zeroIsEmpty) {
            DataEditor* ed = DataEditor::of(w);
            if (ed && ed->Field() && ed->Field()->IsNull())
                RaiseException(w, r.message);
            continue;
        }
        VerificarRequerido(w, r.message);
    }
    extraChecks();
    if (m_line) {
        beforeSave();
        m_line->accept(*tbRegistro());
        return;
    }
    saveRecord();
    AddResultParam(m_spec.resultName, tbTrabajo(), true);
    AddResultParam(QStringLiteral("Operacion"), int(m_operacion));
    afterSave();
}

void CatalogEditorForm::afterSave()
{
    // The record is stored by now: an opener that fails to take it (a list read again, a
    // print) says so, and the editor never stays on a record it would save twice.
    if (m_spec.seriesFocus.isEmpty() || m_operacion != rcAdd) {
        CloseSaved(mrOk);
        return;
    }
    // In series: the opener gets this record now, the editor stays for the next one.
    if (doCloseForm)
        guarded([this] { doCloseForm(this, Results()); });
    Results().clear();
    CrearRegistroNuevo();
    if (QWidget* w = control(m_spec.seriesFocus))
        SetFocusControl(w);
}

void CatalogEditorForm::saveRecord()
{
    TClientDataSet* rec = tbRegistro();
    if (rec->State() == dsEdit || rec->State() == dsInsert)
        rec->Post();
    beforeSave();
    SpecList<SaveParam> params = m_spec.saveParams;
    if (params.isEmpty())
        params = {SaveParam{.src = SaveParam::Registro}, SaveParam{.src = SaveParam::Op}};
    TTCPClientCall call(svrCont(), m_spec.saveMethod, m_spec.saveClass);
    for (const SaveParam& p : params) {
        switch (p.src) {
        case SaveParam::Registro:
            call->AddParam(p.name.isEmpty() ? QStringLiteral("Registro") : p.name, rec);
            break;
        case SaveParam::Dataset: {
            TClientDataSet* ds = dataset(p.dataset.isEmpty() ? p.name : p.dataset);
            if (p.onlyIfLoaded && !ds->Active())
                break;
            if (ds->State() == dsEdit || ds->State() == dsInsert)
                ds->Post();
            call->AddParam(p.name, ds);
            break;
        }
        case SaveParam::Key: {
            const QVariant v = key(p.name);
            if (v.typeId() == QMetaType::Int)
                call->AddParam(p.name, v.toInt());
            else
                call->AddParam(p.name, v.toString());
            break;
        }
        case SaveParam::Op:
            call->AddParam(p.name.isEmpty() ? QStringLiteral("Operacion") : p.name, int(m_operacion));
            break;
        }
    }
    // A reply that names no saved record hands back none, never a row a check left there.
    takeReplyTable(call.client(), tbTrabajo(), m_spec.resultFields.isEmpty() ? nullptr : dataset(m_spec.resultFields),
                   QStringLiteral("result"), true);
    for (const auto& [member, target] : m_spec.saveSides)
        call->getDataSet(dataset(target), nullptr, member, false);
}

// ---------------------------------------------------------------- pick lists

void CatalogEditorForm::bindPicks()
{
    if (!m_spec.picks.isEmpty() && !m_picks)
        m_picks = new PickListOpener(*this, m_spec.picks.list());
}

// ---------------------------------------------------------------- table check

SpecProblems validateSpec(const CatalogEditorSpec& ASpec)
{
    SpecProblems problems;
    if (ASpec.formClass.trimmed().isEmpty())
        problems << QStringLiteral("la tabla no da la clase del formulario.");
    if (ASpec.inert) {
        if (!ASpec.load.method.isEmpty() || !ASpec.saveMethod.isEmpty() || !ASpec.required.isEmpty())
            problems << QStringLiteral("un editor sin comportamiento no carga, ni exige, ni guarda.");
    } else if (ASpec.line) {
        if (!ASpec.load.method.isEmpty() || !ASpec.saveMethod.isEmpty())
            problems << QStringLiteral("un editor de línea trabaja sobre la fila de quien lo abre: no carga ni guarda.");
        if (ASpec.line->rowName.trimmed().isEmpty())
            problems << QStringLiteral("el editor de línea no nombra la fila que recibe.");
    } else {
        if (ASpec.load.method.trimmed().isEmpty())
            problems << QStringLiteral("la tabla no da el método que carga el registro.");
        if (ASpec.saveMethod.trimmed().isEmpty())
            problems << QStringLiteral("la tabla no da el método que guarda el registro.");
        if (ASpec.resultName.trimmed().isEmpty())
            problems << QStringLiteral("la tabla no da el nombre del resultado.");
    }

    QStringList keys;
    for (const EditorKey& k : ASpec.keys)
        checkUniqueName(problems, keys, k.name, QStringLiteral("clave"));
    checkParams(problems, ASpec.load.params, {ParamSource::Context, ParamSource::Constant}, keys,
                QStringLiteral("la llamada %1").arg(ASpec.load.method));

    QStringList sheets{QStringLiteral("tsCaptura")};
    QStringList pageControls{QStringLiteral("pcCaptura")};
    QHash<QString, QString> innerOf;   // holder sheet (lower case) -> its page control
    for (const SheetSpec& s : ASpec.sheets) {
        if (!s.parent.isEmpty() && !sheets.contains(s.parent, Qt::CaseInsensitive))
            problems << QStringLiteral("la hoja %1 está en la hoja %2, que no la precede.").arg(s.objectName, s.parent);
        checkUniqueName(problems, sheets, s.objectName, QStringLiteral("hoja"));
        if (s.parent.isEmpty())
            continue;
        const QString holder = s.parent.toLower();
        if (!innerOf.contains(holder)) {
            checkUniqueName(problems, pageControls, s.pageControl, QStringLiteral("control de páginas"));
            innerOf.insert(holder, s.pageControl);
        } else if (s.pageControl.compare(innerOf.value(holder), Qt::CaseInsensitive) != 0) {
            problems << QStringLiteral("la hoja %1 nombra otro control de páginas en la hoja %2.").arg(s.objectName, s.parent);
        }
    }

    QStringList controls;
    for (const FieldSpec& f : ASpec.fields) {
        const QString name = editorName(f);
        checkUniqueName(problems, controls, name, QStringLiteral("control"));
        if (!f.sheet.isEmpty() && !sheets.contains(f.sheet, Qt::CaseInsensitive))
            problems << QStringLiteral("el control %1 está en la hoja %2, que la tabla no declara.").arg(name, f.sheet);
        if (f.kind == EditorKind::Lookup && !f.nameField.isEmpty())
            checkUniqueName(problems, controls, QStringLiteral("db") + f.nameField, QStringLiteral("control"));
        if (f.kind == EditorKind::Lookup && f.lookup.trimmed().isEmpty() && !f.lookupParams.isEmpty())
            problems << QStringLiteral("el control %1 da parámetros de búsqueda sin búsqueda.").arg(name);
        checkParams(problems, f.lookupParams, {ParamSource::Constant, ParamSource::Control, ParamSource::Context},
                    keys, QStringLiteral("la búsqueda de %1").arg(name));
        if (!f.source.dataset.isEmpty() && f.source.valueField.isEmpty())
            problems << QStringLiteral("el control %1 toma sus opciones de %2 sin campo de valor.")
                            .arg(name, f.source.dataset);
    }
    for (const Required& r : ASpec.required) {
        if (r.objectName.trimmed().isEmpty())
            problems << QStringLiteral("un valor requerido no nombra su control.");
        if (r.message.trimmed().isEmpty())
            problems << QStringLiteral("el valor requerido %1 no tiene mensaje.").arg(r.objectName);
    }
    for (const QString& name : ASpec.lockedOnModify)
        if (name.trimmed().isEmpty())
            problems << QStringLiteral("un control bloqueado al modificar sin nombre.");
    for (const CodeCheck& c : ASpec.checks)
        if (c.objectName.trimmed().isEmpty() || c.method.trimmed().isEmpty())
            problems << QStringLiteral("una verificación de código sin control o sin método.");
    for (const PickBinding& p : ASpec.picks)
        // A row without library and class only keeps a leading space out of its box.
        if (p.objectName.trimmed().isEmpty() || (p.cls.trimmed().isEmpty() && !p.library.trimmed().isEmpty()))
            problems << QStringLiteral("una lista de selección sin control o sin clase.");
    for (const NewDefault& d : ASpec.newDefaults) {
        if (d.field.trimmed().isEmpty())
            problems << QStringLiteral("un valor inicial sin campo.");
        if (d.src == NewDefault::Key) {
            const QString k = d.value.toString().isEmpty() ? d.field : d.value.toString();
            if (!keys.contains(k, Qt::CaseInsensitive))
                problems << QStringLiteral("el valor inicial de %1 lee la clave %2, que la tabla no declara.")
                                .arg(d.field, k);
        }
    }
    for (const SaveParam& p : ASpec.saveParams) {
        if (p.src == SaveParam::Key && !keys.contains(p.name, Qt::CaseInsensitive))
            problems << QStringLiteral("el guardado envía la clave %1, que la tabla no declara.").arg(p.name);
        if (p.src == SaveParam::Dataset && p.name.trimmed().isEmpty())
            problems << QStringLiteral("el guardado envía un dataset sin nombre.");
    }
    if (ASpec.copy && !ASpec.copy->key.isEmpty() && !keys.contains(ASpec.copy->key, Qt::CaseInsensitive))
        problems << QStringLiteral("la copia vacía la clave %1, que la tabla no declara.").arg(ASpec.copy->key);
    if (ASpec.gate)
        if (const QString p = ruleProblem(*ASpec.gate); !p.isEmpty())
            problems << p;
    return problems;
}

// ---------------------------------------------------------------- registration

CatalogEditorRegistrar::CatalogEditorRegistrar(const CatalogEditorSpec& spec)
{
    reportSpecProblems(spec.formClass, validateSpec(spec));
    const CatalogEditorSpec* p = &spec;
    // An unsound table still registers: opening it says what is wrong, the rest of the module works.
    FormRegistry::registerClass(spec.formClass,
                                [p](QObject* owner) -> TfrmBase* { return new CatalogEditorForm(*p, owner); },
                                FormRegistry::originOf(this));
}
