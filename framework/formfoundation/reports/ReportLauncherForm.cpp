#include "framework/formfoundation/reports/ReportLauncherForm.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "framework/lookupcore/LookupBinder.h"
#include "framework/lookupcore/LookupFamilies.h"
#include "framework/reportprinting/PrintActions.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ScopedBeforePost.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>
#include <typeinfo>

namespace {

// A code typed and not yet checked, or refused at its last check, is checked now.
void checkTypedValues(QWidget& AForm, QWidget* APanel)
{
    QWidget* focused = QApplication::focusWidget();
    if (focused && AForm.isAncestorOf(focused))
        VerificarOnExits(focused);
    recheckCodeBoxes(APanel);
}

bool isText(const TField& AField)
{
    return AField.kind() == TField::Kind::Text;
}

QString lowerKey(const QString& s)
{
    return s.toLower();
}

}  // namespace

// ---------------------------------------------------------------- construction

ReportLauncherForm::ReportLauncherForm(const ReportSpec& ASpec, QObject* AOwner) : TfrmBase(AOwner), FSpec(ASpec)
{
    refuseUnsoundTable(FSpec.formClass, validateSpec(FSpec));
    setObjectName(FSpec.formClass);
    setFormClassName(FSpec.formClass);
    setCaption(FSpec.caption);
    buildButtons();
    buildPanel();
}

ReportLauncherForm::~ReportLauncherForm()
{
    // A data view still showing these rows goes on with a copy: the datasets die with
    // the data module, right after this.
    if (dmLocal)
        ReportResultGridForm::keepCopiesOf(dmLocal->datasets());
}

QWidget* ReportLauncherForm::createEditor(const ReportField& AField, QWidget* AParent)
{
    const QString& name = AField.objectName;
    switch (AField.kind) {
    case ReportFieldKind::Lookup: {
        auto* e = new LookupComboBox(AParent, name);
        e->setTag(AField.fixedTag);
        if (AField.upperCase)
            e->Properties().CharCase = TEditCharCase::ecUpperCase;
        return e;
    }
    case ReportFieldKind::CheckList: {
        auto* e = new CheckComboBox(AParent, name);
        if (!AField.emptyText.isEmpty())
            e->setEmptyText(AField.emptyText);
        for (const auto& [value, description] : AField.items)
            e->addItem(description, value);
        return e;
    }
    case ReportFieldKind::Check: {
        auto* e = new CheckBox(AField.label, AParent, name);
        e->ValueChecked = AField.checkedValue;
        e->ValueUnchecked = AField.uncheckedValue;
        e->setChecked(AField.initial.toBool());
        return e;
    }
    case ReportFieldKind::Choice: {
        auto* e = new ImageComboBox(AParent, name);
        for (const auto& [value, description] : AField.items)
            e->Items().Add(description, value);
        if (AField.initial.isValid())
            e->setEditValue(AField.initial);
        else if (e->Items().Count() > 0)
            e->setItemIndex(0);
        return e;
    }
    case ReportFieldKind::Text: {
        auto* e = new TextEdit(AParent, name);
        if (AField.upperCase)
            e->setCharCase(TEditCharCase::ecUpperCase);
        if (AField.initial.isValid())
            e->setText(AField.initial.toString());
        return e;
    }
    case ReportFieldKind::Number: {
        auto* e = new SpinEdit(AParent, name);
        e->setRange(0, 999999999);
        e->setValueByCode(AField.initial.toInt());
        return e;
    }
    case ReportFieldKind::Date: {
        auto* e = new DateEdit(AParent, name);
        const QDate first = ReportParams::presetRange(AField.preset, naive::today().date()).to;
        if (first.isValid())
            e->setDate(naive::dateTime(first));
        return e;
    }
    case ReportFieldKind::Month: {
        auto* e = new ImageComboBox(AParent, name);
        const QStringList months = ReportParams::monthNames();
        for (int i = 0; i < months.size(); ++i)
            e->Items().Add(months.at(i), i + 1);
        const int month = AField.initial.isValid() ? AField.initial.toInt() : naive::today().date().month();
        e->setItemIndex(qBound(1, month, 12) - 1);
        return e;
    }
    case ReportFieldKind::Amount: {
        auto* e = new CalcEdit(AParent, name);
        e->setDisplayFormat(AField.displayFormat);
        e->setValue(AField.initial.isValid() ? AField.initial.toDouble() : 0.0);
        return e;
    }
    case ReportFieldKind::Memo: {
        auto* e = new Memo(AParent, name);
        e->setTabChangesFocus(true);
        e->setFixedHeight(e->fontMetrics().lineSpacing() * 4 + 12);
        if (AField.initial.isValid())
            e->setText(AField.initial.toString());
        return e;
    }
    }
    return nullptr;
}

void ReportLauncherForm::buildPanel()
{
    resize(760, 540);
    pnForma = new QGroupBox(this);
    pnForma->setObjectName(QStringLiteral("pnForma"));
    auto* column = new QVBoxLayout(pnForma);
    pcInforme = new PageControl(pnForma, QStringLiteral("pcInforme"));
    tsInforme = pcInforme->addSheet(QStringLiteral("tsInforme"), FSpec.title);
    column->addWidget(pcInforme, 1);

    auto* grid = new QGridLayout(tsInforme);
    const auto label = [&](const QString& text, QWidget* buddy, int row, int col) {
        auto* l = new QLabel(text, tsInforme);
        l->setObjectName(QStringLiteral("lb") + buddy->objectName().mid(2) + QStringLiteral("Cap"));
        l->setBuddy(buddy);
        grid->addWidget(l, row, col);
    };
    int row = 0;
    // The date range's row, made where the panel has it (so the tab order follows).
    const auto addDates = [&] {
        edFechaIni = new DateEdit(tsInforme, QStringLiteral("edFechaIni"));
        FControls.insert(lowerKey(edFechaIni->objectName()), edFechaIni);
        label(FSpec.dates.fromLabel, edFechaIni, row, 0);
        grid->addWidget(edFechaIni, row, 1);
        if (!FSpec.dates.single) {
            edFechaFin = new DateEdit(tsInforme, QStringLiteral("edFechaFin"));
            FControls.insert(lowerKey(edFechaFin->objectName()), edFechaFin);
            label(FSpec.dates.toLabel, edFechaFin, row, 2);
            grid->addWidget(edFechaFin, row, 3);
        }
        ++row;
    };
    if (FSpec.dates.shown && FSpec.dates.after.isEmpty())
        addDates();
    for (const ReportField& f : FSpec.fields) {
        QWidget* w = createEditor(f, tsInforme);
        FControls.insert(lowerKey(f.objectName), w);
        if (f.kind == ReportFieldKind::Check) {
            grid->addWidget(w, row++, 1, 1, 3);
            continue;
        }
        if (!f.label.isEmpty())
            label(f.label, w, row, 0);
        if (f.kind == ReportFieldKind::Lookup) {
            grid->addWidget(w, row, 1);
            auto* name = new QLabel(tsInforme);
            name->setObjectName(f.labelName.isEmpty() ? QStringLiteral("lb") + f.objectName.mid(2) : f.labelName);
            grid->addWidget(name, row++, 2, 1, 2);
        } else {
            const bool wide = f.kind == ReportFieldKind::CheckList || f.kind == ReportFieldKind::Memo;
            grid->addWidget(w, row++, 1, 1, wide ? 3 : 1);
        }
        if (FSpec.dates.shown && f.objectName.compare(FSpec.dates.after, Qt::CaseInsensitive) == 0)
            addDates();
    }
    if (!FSpec.notice.isEmpty()) {
        auto* notice = new QLabel(FSpec.notice, tsInforme);
        notice->setObjectName(QStringLiteral("lbAviso"));
        notice->setWordWrap(true);
        grid->addWidget(notice, row++, 0, 1, 4);
    }
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(row, 1);

    pnOpciones = new QWidget(pnForma);
    pnOpciones->setObjectName(QStringLiteral("pnOpciones"));
    auto* buttons = new QHBoxLayout(pnOpciones);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(1);
    if (FSpec.mainButton == MainButton::Data) {
        auto* bt = new QPushButton(FSpec.dataCaption, pnOpciones);
        connect(bt, &QPushButton::clicked, this, guardedSlot([this](bool) { acDatos->execute(); }));
        btAceptar = bt;
    } else {
        auto* bt = new QToolButton(pnOpciones);
        bt->setDefaultAction(acImprime);
        bt->setMenu(pImprimir);
        bt->setPopupMode(QToolButton::MenuButtonPopup);
        bt->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        btAceptar = bt;
    }
    btAceptar->setObjectName(FSpec.mainButton == MainButton::Data ? FSpec.dataButton : QStringLiteral("btAceptar"));
    buttons->addWidget(btAceptar);
    btCerrar = new QPushButton(QStringLiteral("Cerrar"), pnOpciones);
    btCerrar->setObjectName(QStringLiteral("btCerrar"));
    connect(btCerrar, &QPushButton::clicked, this, guardedSlot([this](bool) { Close(mrCancel); }));
    buttons->addWidget(btCerrar);
    column->addWidget(pnOpciones);

    pnForma->adjustSize();
    pnForma->resize(qMax(pnForma->width(), 540), qMax(pnForma->height(), 200));
}

void ReportLauncherForm::buildButtons()
{
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    const auto add = [this](const QString& name, const QString& caption, const char* image, int tag) {
        Action* a = FormHelpers::addAction(*acManager, this, name, caption, QLatin1String(image), tag);
        a->setExecuteHandler([this](Action& self) { btAceptarClick(self.Tag()); });
        a->setUpdateHandler([](Action& self) { self.setEnabled(self.hasExecuteHandler()); });
        return a;
    };
    const bool prints = !FSpec.print.code.isEmpty() || bool(FSpec.printCode);
    if (prints) {
        acImprime = add(QStringLiteral("acImprime"), FSpec.printCaption, "print",
                        FSpec.mainButton == MainButton::Preview ? 1 : 0);
        acImprimir = add(QStringLiteral("acImprimir"), QStringLiteral("Imprimir Informe"), "print", 0);
        acPreliminar = add(QStringLiteral("acPreliminar"), QStringLiteral("Presentación Preliminar"), "preview", 1);
        acDiseno = add(QStringLiteral("acDiseno"), QStringLiteral("Modificar Diseño Informe"), "design", 2);
    }
    if (!FSpec.result.formClass.isEmpty())
        acDatos = add(FSpec.dataAction, FSpec.dataCaption, "table", 3);
    pImprimir = new QMenu(this);
    pImprimir->setObjectName(QStringLiteral("pImprimir"));
    if (prints) {
        pImprimir->addAction(acImprimir);
        pImprimir->addAction(acPreliminar);
        if (acDatos)
            pImprimir->addAction(acDatos);
        pImprimir->addSeparator();
        pImprimir->addAction(acDiseno);
    }
}

// ---------------------------------------------------------------- creation

void ReportLauncherForm::setIniParams()
{
    for (const ReportField& f : FSpec.fields)
        if (QLabel* name = f.kind == ReportFieldKind::Lookup ? nameLabel(f.objectName) : nullptr)
            name->clear();
    if (FSpec.dates.shown) {
        const ReportParams::DateRange range = ReportParams::presetRange(FSpec.dates.preset, naive::today().date());
        if (range.from.isValid()) {
            edFechaIni->setDate(QDateTime(range.from, QTime(0, 0)));
            if (edFechaFin)
                edFechaFin->setDate(QDateTime(range.to, QTime(0, 0)));
        }
    }
    setFocusCtl(firstEditor());
}

void ReportLauncherForm::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir \"%1\".").arg(FSpec.caption));
    // A report of an option the user may not run never opens, and asks nothing else first.
    if (FSpec.runRule && !FSpec.runRule->granted(*dm))
        throw AppError(refusedRunMessage());
    setIniParams();
    FInforme = AParams.values(QStringLiteral("Informe"));
    FLines.clear();
    for (int i = 0; i < AParams.count(); ++i) {
        const QString text = AParams[i];
        if (const qsizetype eq = text.indexOf(QLatin1Char('=')); eq > 0)
            FLines.insert(text.left(eq).toLower(), text.mid(eq + 1));
    }

    bool hasLookups = false;
    for (const ReportField& f : FSpec.fields)
        hasLookups = hasLookups || (f.kind == ReportFieldKind::Lookup && !f.lookup.isEmpty());
    dmLocal = FSpec.dataModule ? FSpec.dataModule(this) : new ModuleData(this);
    if (!dmLocal->parent())
        dmLocal->setParent(this);
    dmLocal->setConexion(*dm, hasLookups);
    dmPrint = new TdmPrint(this);
    // A form made from a table has the framework's class: its designs are still those of
    // the module that registered it.
    if (dmPrint->module().isEmpty()) {
        const QFileInfo origin(FormRegistry::originOfClass(FSpec.formClass));
        if (origin.suffix().compare(QLatin1String("bpl"), Qt::CaseInsensitive) == 0)
            dmPrint->setModule(origin.completeBaseName());
    }
    dmPrint->setServerConn(dm->svrConn(), dm->getEmpresaId());
    for (ImageComboBox* box : findChildren<ImageComboBox*>())
        box->setImages(dm->ilImages);
    FormHelpers::setActionImages(dm, *acManager);

    {
        // The look-ups answer typing only once the panel is filled, whatever happens.
        const FormHelpers::ScopeExit done([this] {
            if (dmLocal && dmLocal->svrCont)
                dmLocal->svrCont->CloseConexion(false);
            setBindersActive(true);
        });
        bindLookups();
        bindChecks();
        VerificarPermisos();
        presetSessionSite();
        afterCreate();
        fillSourcedItems();
    }
    ShowLikeForm(pnForma);
    setFocusCtl(firstEditor());
}

void ReportLauncherForm::VerificarPermisos()
{
    TdmBase* dm = dmData();
    const QString option = FSpec.designOption.isEmpty() ? QStringLiteral("DSG") : FSpec.designOption;
    PermissionRule rule = fixedRule(libraryName().toUpper(), option);
    if (FSpec.program == ReportProgram::Variant)
        rule = versioned(FSpec.module, FInforme, option);
    else if (FSpec.program == ReportProgram::Suffix)
        rule = versioned(FSpec.module, QString(FSpec.programSuffix).replace(QStringLiteral("{Informe}"), FInforme), option);
    else if (FSpec.program == ReportProgram::VariantCode)
        rule = fixedRule(FSpec.module + FInforme, option);
    if (!FSpec.programCode.isEmpty())
        rule = fixedRule(FSpec.programCode, option);
    FCodigoProg = rule.programCode(*dm);
    if (acDiseno && !rule.granted(*dm))
        acDiseno->setExecuteHandler(nullptr);
    acManager->updateNow();
}

void ReportLauncherForm::bindLookups()
{
    for (const ReportField& f : FSpec.fields) {
        if (f.kind != ReportFieldKind::Lookup || f.lookup.isEmpty())
            continue;
        auto* combo = qobject_cast<LookupComboBox*>(control(f.objectName));
        const lookup::FamilyEntry* family = lookup::familyOfBinding(f.lookup);
        if (!family)
            throw AppError(QStringLiteral("No existe la búsqueda %1 del control %2.").arg(f.lookup, f.objectName));
        auto params = std::make_unique<StringList>();
        for (const CallParam& p : f.lookupParams) {
            if (p.from.kind == ParamSource::Control)
                params->addObject(p.name, control(p.sourceName()));
            else
                params->add(p.name + QLatin1Char('=') + p.from.value.toString());
        }
        if (params->isEmpty())
            params.reset();
        LookupBinder*& binder = FBinders[family->name.toUpper()];
        if (!binder) {
            binder = family->makeBinder(this, dmLocal->svrFind);
            // Freed before the combos it serves.
            binder->setProperty("deleteBeforeControls", true);
        }
        family->bind(*binder, combo, f.lookup, std::move(params));
    }
}

void ReportLauncherForm::bindChecks()
{
    for (const ReportField& f : FSpec.fields) {
        if (f.kind != ReportFieldKind::Lookup)
            continue;
        DataEditor* ed = editor(f.objectName);
        QPointer<QLabel> name = nameLabel(f.objectName);
        std::optional<CodeCheck> check = f.check;
        const int fixedTag = f.fixedTag;
        // The label shows a name only where the check says which of the reply's fields.
        if (check && check->labelObject.isEmpty() && !check->labelField.isEmpty() && name)
            check->labelObject = name->objectName();
        markCodeBox(*ed);
        QPointer<ReportLauncherForm> self(this);
        ed->OnValidate = [self, ed, name, check, fixedTag](QVariant& value, QString& errorText, bool& error) {
            if (!self || DataEditor::insideClosing(self))
                return;
            // The id goes with the code: cleared first, found again only for a code that exists.
            ed->setTag(fixedTag);
            if (name)
                name->clear();
            // An empty box covers every row (id 0).
            if (!check || value.toString().isEmpty())
                return;
            CodeCheckEnv env;
            env.conn = self->dmLocal ? self->dmLocal->svrCont : nullptr;
            env.dataset = [self](const QString& ds) -> TClientDataSet* { return self ? self->dataset(ds) : nullptr; };
            env.form = self.data();
            const QString refused = runCodeCheck(*check, env, *ed, value.toString());
            if (!refused.isEmpty()) {
                error = true;
                errorText = refused;
            }
        };
    }
}

void ReportLauncherForm::presetSessionSite()
{
    TdmBase* dm = dmData();
    for (const ReportField& f : FSpec.fields) {
        if (!f.sessionSite || f.kind != ReportFieldKind::Lookup)
            continue;
        const qint64 sede = dm->workPlaceValue(QStringLiteral("SedeId")).toLongLong();
        if (sede <= 0)
            continue;
        // Set by code: no search and no check run for it.
        DataEditor* ed = editor(f.objectName);
        ed->setTag(sede);
        ed->setEditValue(dm->workPlaceValue(QStringLiteral("CodigoSede")).toString());
        if (QLabel* name = nameLabel(f.objectName))
            name->setText(dm->workPlaceValue(QStringLiteral("NombreSede")).toString());
    }
}

void ReportLauncherForm::fillSourcedItems()
{
    for (const ReportField& f : FSpec.fields) {
        if (f.source.dataset.isEmpty())
            continue;
        TClientDataSet* rows = dataset(f.source.dataset);
        if (rows && rows->Active())
            fillItems(f.objectName, *rows, f.source);
        if (f.kind == ReportFieldKind::Choice && f.initial.isValid())
            editor(f.objectName)->setEditValue(f.initial);
    }
}

void ReportLauncherForm::fillItems(const QString& AObjectName, TClientDataSet& ARows, const ReportItems& ASource)
{
    auto* list = qobject_cast<CheckComboBox*>(control(AObjectName));
    auto* choice = qobject_cast<ImageComboBox*>(control(AObjectName));
    if (!list && !choice)
        throw AppError(QStringLiteral("El control %1 no es una lista.").arg(AObjectName));
    if (list)
        list->clear();
    else
        choice->Items().Clear();
    FormHelpers::forEachRow(ARows, [&] {
        QStringList parts;
        for (const QString& d : ASource.descFields)
            parts << ARows.FieldByName(d)->AsString();
        const QString description = parts.join(QStringLiteral(" - "));
        const QString value = ARows.FieldByName(ASource.valueField)->AsString();
        if (choice) {
            choice->Items().Add(description, value);
            return;
        }
        list->addItem(description, value);
        if (!ASource.tagField.isEmpty())
            list->setItemTag(list->ItemCount() - 1, ARows.FieldByName(ASource.tagField)->AsLargeInt());
        if (!ASource.shortField.isEmpty())
            list->setItemShortText(list->ItemCount() - 1, ARows.FieldByName(ASource.shortField)->AsString());
    });
    if (choice && choice->Items().Count() > 0 && choice->ItemIndex() < 0)
        choice->setItemIndex(0);
}

void ReportLauncherForm::setBindersActive(bool AOn)
{
    for (LookupBinder* b : std::as_const(FBinders))
        b->setActive(AOn);
}

// ---------------------------------------------------------------- values

TClientDataSet* ReportLauncherForm::dataset(const QString& AName) const
{
    if (!dmLocal || AName.isEmpty())
        return nullptr;
    if (TClientDataSet* ds = dmLocal->dataset(AName))
        return ds;
    return dmLocal->addDataSet(DataSetSpec{AName, {}, {}, {}});
}

TClientDataSet* ReportLauncherForm::tbParams() const
{
    return dataset(QStringLiteral("tbParams"));
}

TClientDataSet* ReportLauncherForm::tbInforme() const
{
    return dataset(FSpec.query.target);
}

TClientDataSet* ReportLauncherForm::tbEmpresa() const
{
    return dataset(FSpec.query.company.isEmpty() ? QStringLiteral("tbEmpresa") : FSpec.query.company);
}

TClientDataSet* ReportLauncherForm::tbTrabajo() const
{
    return dataset(QStringLiteral("tbTrabajo"));
}

QString ReportLauncherForm::line(const QString& AName) const
{
    return FLines.value(AName.toLower());
}

QString ReportLauncherForm::replyValue(const QString& AName) const
{
    return FReplyValues.value(AName.toLower());
}

QWidget* ReportLauncherForm::control(const QString& AObjectName) const
{
    if (QWidget* w = FControls.value(lowerKey(AObjectName)))
        return w;
    return findChild<QWidget*>(AObjectName);
}

DataEditor* ReportLauncherForm::editor(const QString& AObjectName) const
{
    QWidget* w = control(AObjectName);
    DataEditor* ed = w ? DataEditor::of(w) : nullptr;
    if (!ed)
        throw AppError(QStringLiteral("No existe el editor %1 del informe %2.").arg(AObjectName, FSpec.formClass));
    return ed;
}

QLabel* ReportLauncherForm::nameLabel(const QString& ALookupName) const
{
    for (const ReportField& f : FSpec.fields)
        if (!f.labelName.isEmpty() && f.objectName.compare(ALookupName, Qt::CaseInsensitive) == 0)
            return findChild<QLabel*>(f.labelName);
    return findChild<QLabel*>(QStringLiteral("lb") + ALookupName.mid(2));
}

TTCPClient& ReportLauncherForm::svrCont() const
{
    if (!dmLocal || !dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    return *dmLocal->svrCont;
}

QString ReportLauncherForm::libraryName() const
{
    return FSpec.library.isEmpty() ? FSpec.module + QStringLiteral(".BPL") : FSpec.library;
}

QWidget* ReportLauncherForm::firstEditor() const
{
    if (!FSpec.focus.isEmpty())
        if (QWidget* w = control(FSpec.focus))
            return w;
    if (edFechaIni)
        return edFechaIni;
    return FSpec.fields.isEmpty() ? nullptr : control(FSpec.fields.first().objectName);
}

QVariant ReportLauncherForm::fieldValue(const ReportField& AField) const
{
    QWidget* w = control(AField.objectName);
    switch (AField.kind) {
    case ReportFieldKind::Lookup:
        return editor(AField.objectName)->Tag();
    case ReportFieldKind::CheckList: {
        auto* list = static_cast<CheckComboBox*>(w);
        if (AField.listValue == ListValue::Tags) {
            QStringList ids;
            for (qint64 id : list->checkedTags())
                ids << QString::number(id);
            return quotedCodes(ids, CodeListShape::Plain);
        }
        return quotedCodes(list->checkedValues(), AField.shape);
    }
    case ReportFieldKind::Check:
        return static_cast<CheckBox*>(w)->Checked() ? AField.checkedValue : AField.uncheckedValue;
    case ReportFieldKind::Choice:
    case ReportFieldKind::Text:
    case ReportFieldKind::Number:
    case ReportFieldKind::Date:
        return editor(AField.objectName)->editValue();
    case ReportFieldKind::Memo:
        return static_cast<Memo*>(w)->Text();
    case ReportFieldKind::Month:
        return static_cast<ImageComboBox*>(w)->ItemIndex() + 1;
    case ReportFieldKind::Amount:
        return static_cast<CalcEdit*>(w)->Value();
    }
    return {};
}

void ReportLauncherForm::refuse(QWidget* AControl, const QString& AMessage) const
{
    RaiseException(AControl, AMessage);
}

QString ReportLauncherForm::resultLibrary() const
{
    if (FSpec.result.underProgram)
        return FCodigoProg;
    return FSpec.result.library.isEmpty() ? libraryName() : FSpec.result.library;
}

// ---------------------------------------------------------------- hooks

void ReportLauncherForm::afterCreate()
{
    if (FSpec.afterCreate)
        FSpec.afterCreate(*this);
}

void ReportLauncherForm::validate()
{
    if (FSpec.validate)
        FSpec.validate(*this);
}

void ReportLauncherForm::fillParams(TClientDataSet& AParams)
{
    if (FSpec.fillParams)
        FSpec.fillParams(*this, AParams);
}

bool ReportLauncherForm::computesRows() const
{
    // A form of its own class may compute its rows in its override.
    return bool(FSpec.computeRow) || typeid(*this) != typeid(ReportLauncherForm);
}

void ReportLauncherForm::computeRow(TClientDataSet& ARow)
{
    if (FSpec.computeRow)
        FSpec.computeRow(*this, ARow);
}

void ReportLauncherForm::afterLoad()
{
    if (FSpec.afterLoad)
        FSpec.afterLoad(*this);
}

QString ReportLauncherForm::printCode()
{
    return FSpec.printCode ? FSpec.printCode(*this) : QString();
}

bool ReportLauncherForm::printsText()
{
    return FSpec.textMode && FSpec.textMode(*this);
}

QString ReportLauncherForm::queryMethod()
{
    const QString method = FSpec.queryMethod ? FSpec.queryMethod(*this) : QString();
    return method.isEmpty() ? FSpec.query.method : method;
}

void ReportLauncherForm::resultLines(StringList& ALines)
{
    if (FSpec.resultLines)
        FSpec.resultLines(*this, ALines);
}

// ---------------------------------------------------------------- the run

void ReportLauncherForm::btAceptarClick(int ATag)
{
    // The form's focus control is the first editor (or the run's own) again however the
    // run ends (a refused check has focused its own editor meanwhile).
    const FormHelpers::ScopeExit refocus([this] {
        if (FSpec.afterAnyRun)
            FSpec.afterAnyRun(*this);
        QWidget* after = FSpec.runFocus.isEmpty() ? nullptr : control(FSpec.runFocus);
        setFocusCtl(after ? after : firstEditor());
    });
    if (FSpec.verifyOnExits)
        checkTypedValues(*this, pnForma);
    CargarDatosInforme();
    if (FSpec.hasOutput && !FSpec.hasOutput(*this))
        return;
    const bool prints = acImprimir != nullptr;
    if (prints && (ATag != poShowData || FSpec.print.forData))
        PrepararInforme();
    switch (ATag) {
    case poPrint:
    case poPreview:
    case poDesign: {
        if (!prints)
            return;
        PrintActionOptions options;
        options.canDesign = [this] { return acDiseno && acDiseno->hasExecuteHandler(); };
        RunPrintAction(*dmPrint, ATag, options);
        break;
    }
    case poShowData:
        MostrarDatosInforme();
        break;
    default:
        return;
    }
    // Only a run that ended without an error gets here.
    if (FSpec.afterRun)
        FSpec.afterRun(*this);
}

void ReportLauncherForm::checkRequired(const ReportField& AField)
{
    QWidget* w = control(AField.objectName);
    if (AField.kind == ReportFieldKind::CheckList) {
        auto* list = static_cast<CheckComboBox*>(w);
        const bool none = AField.listValue == ListValue::Tags ? list->checkedTags().isEmpty()
                                                              : list->checkedValues().isEmpty();
        if (!AField.requiredMessage.isEmpty() && none)
            refuse(w, AField.requiredMessage);
        // A list the parameter's field cannot hold would reach the server cut mid-item.
        TClientDataSet* params = tbParams();
        TField* target = params && !AField.field.isEmpty() ? params->FindField(AField.field) : nullptr;
        if (target && isText(*target) && target->Size() > 0 && fieldValue(AField).toString().size() > target->Size())
            refuse(w, tooManyItemsText(ReportParams::plainCaption(AField.label)));
        return;
    }
    // A code or text the parameter's field cannot hold would reach the server cut, and ask
    // for another range than the one typed.
    TClientDataSet* params = tbParams();
    const auto tooLong = [this, params, w, &AField](const QString& AFieldName, const char* AText) {
        const TField* target = params && !AFieldName.isEmpty() ? params->FindField(AFieldName) : nullptr;
        if (target && isText(*target) && target->Size() > 0
            && editor(AField.objectName)->displayValue().toString().size() > target->Size())
            refuse(w, QString::fromUtf8(AText).arg(ReportParams::plainCaption(AField.label)).arg(target->Size()));
    };
    tooLong(AField.codeField, "El código de %1 no puede tener más de %2 caracteres");
    if (AField.rangeFrom.isEmpty() && AField.kind == ReportFieldKind::Text)
        tooLong(AField.field, "El valor de %1 no puede tener más de %2 caracteres");
    if (AField.requiredMessage.isEmpty())
        return;
    if (AField.kind == ReportFieldKind::Lookup) {
        if (editor(AField.objectName)->Tag() == 0)
            refuse(w, AField.requiredMessage);
        return;
    }
    VerificarRequerido(w, AField.requiredMessage);
}

void ReportLauncherForm::ValidarDatosCaptura()
{
    const ReportDates& d = FSpec.dates;
    if (d.shown) {
        if (!d.fromMissing.isEmpty() && edFechaIni->isNull())
            refuse(edFechaIni, d.fromMissing);
        if (edFechaFin && !d.toMissing.isEmpty() && edFechaFin->isNull())
            refuse(edFechaFin, d.toMissing);
        const bool both = edFechaFin && !edFechaIni->isNull() && !edFechaFin->isNull();
        const QDate from = both ? edFechaIni->Date().date() : QDate();
        const QDate to = both ? edFechaFin->Date().date() : QDate();
        if (both && !d.orderMessage.isEmpty() && from > to)
            refuse(edFechaFin, d.orderMessage);
        if (both && d.maxMonths > 0 && to > from.addMonths(d.maxMonths))
            refuse(edFechaFin, d.maxMessage);
        if (both && d.maxDays > 0 && from.daysTo(to) > d.maxDays)
            refuse(edFechaFin, d.maxMessage);
    }
    for (const ReportField& f : FSpec.fields)
        checkRequired(f);
    validate();
}

void ReportLauncherForm::CargarDatosInforme()
{
    ValidarDatosCaptura();
    writeParams();
    loadData();
}

void ReportLauncherForm::writeParams()
{
    TClientDataSet* p = tbParams();
    if (!p->Active()) {
        if (p->FieldDefs().Count() == 0)
            throw AppError(QStringLiteral("El informe %1 no define los campos de sus parámetros.").arg(FSpec.formClass));
        p->CreateDataSet();
    }
    if (FSpec.paramsRow == ParamsRow::Fresh) {
        p->EmptyDataSet();
        p->Insert();
    } else if (p->IsEmpty()) {
        p->Append();
    } else {
        p->First();
        p->Edit();
    }
    try {
        const ReportDates& d = FSpec.dates;
        if (d.shown) {
            const auto putDate = [&](const QString& fieldName, DateEdit* edit) {
                if (fieldName.isEmpty())
                    return;
                TField* f = p->FieldByName(fieldName);
                if (edit->isNull()) {
                    if (d.send != DateSend::WhenSet)
                        f->Clear();
                    return;
                }
                QDateTime value = edit->Date();
                if (d.send == DateSend::Day)
                    value = QDateTime(value.date(), QTime(0, 0));
                f->SetAsDateTime(value);
            };
            putDate(d.fromField, edFechaIni);
            putDate(d.toField, edFechaFin ? edFechaFin : edFechaIni);
        }
        for (const ReportField& f : FSpec.fields) {
            if (!f.field.isEmpty()) {
                TField* target = p->FieldByName(f.field);
                if (!f.rangeFrom.isEmpty()) {
                    const QString from = editor(f.rangeFrom)->displayValue().toString();
                    target->SetAsString(ReportParams::rangeEnd(from, editor(f.objectName)->displayValue().toString()));
                } else {
                    const QVariant v = fieldValue(f);
                    if (!v.isValid() || v.isNull())
                        target->Clear();
                    else if (f.kind == ReportFieldKind::Amount)
                        // The editor's amount exactly as typed, not carried as a double.
                        target->SetAsCurrency(static_cast<CalcEdit*>(control(f.objectName))->currencyValue());
                    else if (isText(*target))
                        target->SetAsString(v.toString());
                    else
                        target->SetValue(v);
                }
            }
            if (!f.codeField.isEmpty())
                p->FieldByName(f.codeField)->SetAsString(editor(f.objectName)->displayValue().toString());
            if (!f.nameField.isEmpty()) {
                QLabel* name = nameLabel(f.objectName);
                p->FieldByName(f.nameField)->SetAsString(name ? name->text() : QString());
            }
            if (!f.namesField.isEmpty()) {
                auto* list = qobject_cast<CheckComboBox*>(control(f.objectName));
                QStringList names;
                for (int i = 0; list && i < list->ItemCount(); ++i)
                    if (list->Checked(i))
                        names << list->itemText(i);
                p->FieldByName(f.namesField)->SetAsString(names.join(QLatin1Char(',')));
            }
        }
        for (const auto& [field, value] : FSpec.constants)
            p->FieldByName(field)->SetAsString(value);
        fillParams(*p);
        p->Post();
    } catch (...) {
        p->Cancel();
        throw;
    }
}

void ReportLauncherForm::loadData()
{
    if (!FSpec.load) {
        loadReply();
        return;
    }
    TClientDataSet* target = tbInforme();
    target->SetIndexFieldNames(QString());
    {
        target->DisableControls();
        const FormHelpers::ScopeExit shown([target] { target->EnableControls(); });
        FSpec.load(*this);
    }
    finishLoad();
}

void ReportLauncherForm::loadReply()
{
    const ReportQuery& q = FSpec.query;
    TClientDataSet* target = tbInforme();
    // A sort order on a field of the last result could fail on the new one.
    target->SetIndexFieldNames(QString());
    TClientDataSet* fields = q.fieldsTemplate.isEmpty() ? nullptr : dmLocal->dataset(q.fieldsTemplate);
    {
        // The rows are computed while they load: the form's handler after the data
        // module's own, for this load only. A report that computes nothing leaves the
        // dataset without a handler, so its rows are taken in one piece.
        QPointer<ReportLauncherForm> self(this);
        std::optional<ScopedBeforePost> rows;
        if (computesRows())
            rows.emplace(
                *target,
                [self](TClientDataSet& row) {
                    if (self)
                        self->computeRow(row);
                },
                ScopedBeforePost::Mode::Chain);
        target->DisableControls();
        const FormHelpers::ScopeExit shown([target] { target->EnableControls(); });
        // A method named "Class.method" is asked of that class (a variant served by another).
        const QString method = queryMethod();
        const qsizetype dot = method.indexOf(QLatin1Char('.'));
        TTCPClientCall call(svrCont(), dot < 0 ? method : method.mid(dot + 1), dot < 0 ? q.serverClass : method.left(dot));
        for (const CallParam& p : q.params) {
            switch (p.from.kind) {
            case ParamSource::DataSet:
                call->AddParam(p.name, dataset(p.sourceName()));
                break;
            case ParamSource::Control: {
                QVariant v;
                bool field = false;
                for (const ReportField& f : FSpec.fields)
                    if (f.objectName.compare(p.sourceName(), Qt::CaseInsensitive) == 0) {
                        v = fieldValue(f);
                        field = true;
                    }
                // The range's dates (and a date of the panel) travel as dates.
                auto* date = qobject_cast<DateEdit*>(control(p.sourceName()));
                if (date && (!field || v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate)) {
                    call->AddParam(p.name, date->isNull() ? QDateTime() : date->Date());
                    break;
                }
                if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
                    call->AddParam(p.name, int64_t(v.toLongLong()));
                else
                    call->AddParam(p.name, v.toString());
                break;
            }
            default:
                if (p.from.value.typeId() == QMetaType::Int || p.from.value.typeId() == QMetaType::LongLong)
                    call->AddParam(p.name, int64_t(p.from.value.toLongLong()));
                else
                    call->AddParam(p.name, p.from.value.toString());
                break;
            }
        }
        // Tables the row hook reads come first; the call runs on the first read.
        bool run = true;
        for (const auto& [reply, name] : q.before) {
            takeReplyRows(call.client(), dataset(name), nullptr, reply, run);
            run = false;
        }
        // A reply without the rows has none: never the rows of the run before.
        takeReplyTable(call.client(), target, fields, QString(), run, true);
        if (!q.company.isEmpty())
            call->getDataSet(dataset(q.company), q.companyFields.isEmpty() ? nullptr : dataset(q.companyFields),
                             QStringLiteral("Empresa"), false);
        // A side table the reply leaves out has no rows this run: emptied, its fields kept
        // for the prints bound to it.
        for (const auto& [reply, name] : q.sides)
            takeReplyRows(call.client(), dataset(name), nullptr, reply, false);
        QHash<QString, QString> values;
        for (const QString& name : q.values)
            values.insert(name.toLower(), call->getValueStr(name, false));
        FReplyValues = values;
    }
    finishLoad();
}

void ReportLauncherForm::finishLoad()
{
    TClientDataSet* target = tbInforme();
    afterLoad();
    if (!FSpec.query.index.isEmpty() && target->Active())
        target->SetIndexFieldNames(FSpec.query.index);
    numberRows();
    if (target->Active())
        target->First();
}

void ReportLauncherForm::numberRows()
{
    TClientDataSet* target = tbInforme();
    if (FSpec.query.numberField.isEmpty() || !target->Active() || !target->FindField(FSpec.query.numberField))
        return;
    // Numbering changes no computed column: no row handler runs for it.
    const ScopedBeforePost none(*target, {});
    target->DisableControls();
    const FormHelpers::ScopeExit shown([target] { target->EnableControls(); });
    TField* number = target->FieldByName(FSpec.query.numberField);
    int n = 0;
    for (target->First(); !target->Eof(); target->Next()) {
        target->Edit();
        number->SetAsInteger(++n);
        target->Post();
    }
}

QString ReportLauncherForm::reportCode()
{
    const QString code = printCode();
    return code.isEmpty() ? FSpec.print.code : code;
}

void ReportLauncherForm::PrepararInforme()
{
    const PrintBinding binding{.code = reportCode(), .defaultCode = FSpec.print.defaultCode,
                               .datasets = FSpec.print.datasets.list(), .textMode = printsText()};
    bindPrintBinding(*dmPrint, binding, [this](const QString& name) { return dataset(name); });
}

Action* ReportLauncherForm::addOwnAction(const QString& AName, const QString& ACaption, const QString& AImage,
                                         std::function<void(ReportLauncherForm&)> AHandler)
{
    Action* a = FormHelpers::addAction(*acManager, this, AName, ACaption, AImage, 0);
    QPointer<ReportLauncherForm> self(this);
    a->setExecuteHandler([self, handler = std::move(AHandler)](Action&) {
        if (!self)
            return;
        const FormHelpers::ScopeExit refocus([self] {
            if (self)
                self->setFocusCtl(self->firstEditor());
        });
        // The form's own runs read the criteria too: what was typed last counts, as for a print.
        if (self->FSpec.verifyOnExits)
            checkTypedValues(*self, self->pnForma);
        handler(*self);
    });
    return a;
}

void ReportLauncherForm::MostrarDatosInforme()
{
    StringList lines;
    for (const auto& [line, name] : FSpec.result.objects)
        lines.addObject(line, dataset(name));
    resultLines(lines);
    const QString chosen = FSpec.resultClass ? FSpec.resultClass(*this) : QString();
    OpenNewForm(resultLibrary(), chosen.isEmpty() ? FSpec.result.formClass : chosen, &lines, nullptr, !FSpec.result.newTab);
}
