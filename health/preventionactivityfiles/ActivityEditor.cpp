#include "health/preventionactivityfiles/ActivityEditor.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/preventionactivityfiles/ActivityRules.h"
#include "health/preventionactivityfiles/dmPreventionActivityFilesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace av = ActivityVariables;

namespace {

const QString kNoValido = QString::fromUtf8("El Número de Identificación especificado no es válido");
const QString kCaption = QString::fromUtf8("Actividades Detección Temprana");

int wholeParam(const StringList& AParams, const char* AName)
{
    bool ok = false;
    const int v = AParams.values(QLatin1String(AName)).trimmed().toInt(&ok);
    return ok ? v : 0;
}

QString text(TClientDataSet& ADs, const char* AField)
{
    TField* f = ADs.FindField(QLatin1String(AField));
    return f && !f->IsNull() ? f->AsString() : QString();
}

QVariant value(TClientDataSet& ADs, const QString& AField)
{
    TField* f = ADs.FindField(AField);
    return f && !f->IsNull() ? f->Value() : QVariant();
}

QVariant value(TClientDataSet& ADs, const char* AField)
{
    return value(ADs, QString::fromLatin1(AField));
}

bool hasRow(TClientDataSet* ADs)
{
    return ADs && ADs->Active() && !ADs->IsEmpty();
}

// Runs a box's check as its validation: the check's text (or the text of any error it
// raises, a server's included) refuses the value.
void checkWith(DataEditor* AEditor, std::function<QString(const QVariant&)> ACheck)
{
    AEditor->OnValidate = [ACheck = std::move(ACheck)](QVariant& AValue, QString& AText, bool& AError) {
        try {
            AText = ACheck(AValue);
        } catch (const AppError& e) {
            AText = e.message();
        } catch (const std::exception& e) {
            AText = QString::fromUtf8(e.what());
        }
        AError = !AText.isEmpty();
    };
}

// The document type the patient look-up's list gives beside the typed number.
QString tipoDocOf(const LookupComboBox* ABox)
{
    const QVariant tipo = ABox->listValueOfText(1);
    return tipo.isNull() ? QString() : tipo.toString().trimmed();
}

// The record's fields the editors write, added when a reply lacks them.
TFieldDefs recordFields()
{
    TFieldDefs defs;
    defs.Add(QStringLiteral("PeriodoId"), ftInteger);
    defs.Add(QStringLiteral("HistoriaId"), ftInteger);
    for (const char* f : {"CodigoOcup", "NombreOcup", "CodigoFdo", "NombreFdo"})
        defs.Add(QLatin1String(f), ftString, 120);
    defs.Add(QStringLiteral("NivEducacion"), ftInteger);
    defs.Add(QStringLiteral("GrupoEtnia"), ftInteger);
    return defs;
}

} // namespace

TfrmPreventionActivityFilesEditor::TfrmPreventionActivityFilesEditor(av::Resolution ARes, QObject* AOwner)
    : TfrmBase(AOwner), FRes(ARes)
{
    const bool r202 = FRes == av::Resolution::R202;
    setObjectName(r202 ? QStringLiteral("frmPreventionActivityFilesRias") : QStringLiteral("frmPreventionActivityFilesEdit"));
    setCaption(kCaption);
    resize(940, 640);
    auto* v = new QVBoxLayout(this);
    pcDatos = new PageControl(this, QStringLiteral("pcDatos"));
    v->addWidget(pcDatos, 1);
    dsActividad = new TDataSource(QStringLiteral("dsActividad"), this);

    for (const av::Page& page : av::pages(FRes)) {
        if (page.promotion && !pcPromocion) {
            TabSheet* promocion = pcDatos->addSheet(QStringLiteral("tsPromocion"), QString::fromUtf8(" Promoción y Prevención"));
            auto* pl = new QVBoxLayout(promocion);
            pcPromocion = new PageControl(promocion, QStringLiteral("pcPromocion"));
            pl->addWidget(pcPromocion);
        }
        TabSheet* sheet = (page.promotion ? pcPromocion : pcDatos)->addSheet(page.name, page.caption);
        if (page.name == QLatin1String("tsIdentificacion"))
            FIdentificacion = sheet;
        if (page.name == QLatin1String("tsAdulto"))
            FAdulto = sheet;
        auto* sl = new QVBoxLayout(sheet);
        sl->setContentsMargins(0, 0, 0, 0);
        auto* scroll = new QScrollArea(sheet);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        sl->addWidget(scroll);
        auto* body = new QWidget(scroll);
        auto* bl = new QVBoxLayout(body);
        scroll->setWidget(body);
        for (const av::Group& group : page.groups) {
            auto* box = new QGroupBox(group.title, body);
            auto* g = new QGridLayout(box);
            int i = 0;
            for (const av::Box& b : group.boxes) {
                QLabel* caption = nullptr;
                QWidget* w = makeBox(box, b, caption);
                if (!w)
                    continue;
                const int row = i / 2;
                const int col = (i % 2) * 2;
                g->addWidget(caption, row, col);
                g->addWidget(w, row, col + 1);
                ++i;
            }
            g->setColumnStretch(1, 1);
            g->setColumnStretch(3, 1);
            bl->addWidget(box);
        }
        bl->addStretch(1);
    }
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    btCancelar->setText(QStringLiteral("Cancelar"));
    connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
    if (btBeneficiario)
        connect(btBeneficiario, &QToolButton::clicked, this, guardedSlot([this](bool) { btBeneficiarioClick(); }));
    wireChecks();
}

TfrmPreventionActivityFilesEditor::~TfrmPreventionActivityFilesEditor() = default;

QWidget* TfrmPreventionActivityFilesEditor::makeBox(QWidget* AParent, const av::Box& ABox, QLabel*& ALabel)
{
    const av::Entry e = ABox.entryOverride.isEmpty() ? av::entry(FRes, ABox.field) : av::parseEntry(ABox.entryOverride);
    if (e.kind == av::EntryKind::None)
        return nullptr;
    const QString field = av::fieldName(ABox.field);
    QList<DataEditor*>& shown = FBoxes[ABox.field];
    const QString name = QStringLiteral("ed") + field + (shown.isEmpty() ? QString() : QStringLiteral("_%1").arg(shown.size() + 1));
    // Beside the box: the period's format, a name the checks fill, the index's unit.
    QWidget* extra = nullptr;
    DataEditor* editor = nullptr;
    QWidget* widget = nullptr;
    const auto lookup = [&](LookupComboBox*& AMember) {
        auto* c = new LookupComboBox(AParent, name);
        c->Properties().CharCase = TEditCharCase::ecUpperCase;
        if (!AMember)
            AMember = c;
        editor = c;
        widget = c;
    };
    switch (ABox.field) {
    case av::kPeriodo: {
        auto* c = new CalcEdit(AParent, name);
        c->setDisplayFormat(QStringLiteral("0"));
        edPeriodoId = edPeriodoId ? edPeriodoId : c;
        editor = c;
        widget = c;
        extra = new QLabel(QStringLiteral("AAAAMM"), AParent);
        break;
    }
    case av::kOcupacion:
    case av::kEntidad: {
        const bool ocup = ABox.field == av::kOcupacion;
        lookup(ocup ? edCodigoOcup : edCodigoFdo);
        // The 202 record takes its patient's occupation only.
        widget->setEnabled(!(ocup && FRes == av::Resolution::R202));
        auto* nombre = new QLabel(AParent);
        nombre->setObjectName(ocup ? QStringLiteral("lbNombreOcup") : QStringLiteral("lbNombreFdo"));
        (ocup ? lbNombreOcup : lbNombreFdo) = nombre;
        extra = nombre;
        break;
    }
    case av::kIMC: {
        auto* c = new CalcEdit(AParent, name);
        c->setDisplayFormat(QStringLiteral("0.00"));
        c->setReadOnly(true);
        edIMC = c;
        widget = c;
        extra = new QLabel(QString::fromUtf8("Kg/m²"), AParent);
        break;
    }
    default:
        switch (e.kind) {
        case av::EntryKind::Date: {
            auto* c = new DateEdit(AParent, name);
            // 01/01/1800 (no measurement) and 01/01/1845 (not done) are values of the record.
            c->setEarliestDate(QDate(1800, 1, 1));
            editor = c;
            widget = c;
            break;
        }
        case av::EntryKind::Number: {
            auto* c = new CalcEdit(AParent, name);
            if (!e.format.isEmpty())
                c->setDisplayFormat(e.format);
            if (e.decimals >= 0)
                c->setDecimals(e.decimals);
            editor = c;
            widget = c;
            break;
        }
        case av::EntryKind::Patient:
            lookup(edCampo4);
            if (FRes == av::Resolution::R202 && !btBeneficiario) {
                btBeneficiario = new QToolButton(AParent);
                btBeneficiario->setObjectName(QStringLiteral("btBeneficiario"));
                btBeneficiario->setText(QStringLiteral("..."));
                btBeneficiario->setToolTip(QStringLiteral("Crear/Modificar Beneficiario"));
                extra = btBeneficiario;
            }
            break;
        case av::EntryKind::List: {
            auto* c = new ImageComboBox(AParent, name);
            for (const auto& [code, desc] : e.items)
                c->Items().Add(desc, code);
            c->setProperty("codeList", e.source);
            FLists.append(c);
            editor = c;
            widget = c;
            break;
        }
        default: {
            auto* c = new TextEdit(AParent, name);
            if (e.kind == av::EntryKind::ReadOnlyText) {
                c->setCharCase(TEditCharCase::ecUpperCase);
                c->setReadOnly(true);
            }
            if (e.kind == av::EntryKind::Display)
                c->setEnabled(false);
            editor = c;
            widget = c;
            break;
        }
        }
    }
    if (e.disabled)
        widget->setEnabled(false);
    if (editor) {
        editor->setDataBinding(dsActividad, field);
        shown.append(editor);
    }
    widget->setProperty("cutDate", ABox.cutDate);
    const QString label = ABox.labelOverride.isEmpty() ? av::label(FRes, ABox.field) : ABox.labelOverride;
    ALabel = new QLabel(label + QStringLiteral(" :"), AParent);
    ALabel->setWordWrap(true);
    ALabel->setBuddy(widget);
    if (!extra)
        return widget;
    auto* pair = new QWidget(AParent);
    auto* h = new QHBoxLayout(pair);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(widget, 1);
    h->addWidget(extra, ABox.field == av::kOcupacion || ABox.field == av::kEntidad ? 2 : 0);
    return pair;
}

void TfrmPreventionActivityFilesEditor::wireChecks()
{
    checkWith(edCampo4, [this](const QVariant& v) { return identityCheck(v.toString().trimmed()); });
    checkWith(edPeriodoId, [this](const QVariant& v) { return periodCheck(v.toString()); });
    checkWith(edCodigoOcup, [this](const QVariant& v) { return occupationCheck(v.toString().trimmed()); });
    checkWith(edCodigoFdo, [this](const QVariant& v) { return insurerCheck(v.toString().trimmed()); });
    for (auto it = FBoxes.cbegin(); it != FBoxes.cend(); ++it) {
        const int field = it.key();
        for (DataEditor* box : it.value()) {
            if (box->widget()->property("cutDate").toBool()) {
                auto* date = static_cast<DateEdit*>(box->widget());
                checkWith(box, [this, date, field](const QVariant&) {
                    const QDate d = date->isNull() ? QDate() : date->Date().date();
                    const QString refusal = ActivityRules::cutDateRefusal(d, FFechaCorte);
                    if (!refusal.isEmpty())
                        return refusal;
                    // No measurement that day: the weight or the height reads 999.
                    if ((field == 29 || field == 31) && d == QDate(1800, 1, 1))
                        setRecord(field == 29 ? QStringLiteral("Campo30") : QStringLiteral("Campo32"), 999);
                    return QString();
                });
            }
            if (field == 30 || field == 32)
                box->OnChange = [this] { recalcIMC(); };
            if (field == 107)
                checkWith(box, [](const QVariant& v) { return ActivityRules::creatinineRefusal(v.toString()); });
            if (field == 109 && FRes == av::Resolution::R4505)
                checkWith(box, [](const QVariant& v) { return ActivityRules::glycatedRefusal(v.toString()); });
        }
    }
}

void TfrmPreventionActivityFilesEditor::doCreateForm(StringList& AParams)
{
    dmLocal = new TdmPreventionActivityFiles(this);
    pcDatos->setActivePage(FIdentificacion);
    pcPromocion->setActivePage(FAdulto);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir \"") + kCaption + QStringLiteral("\"."));
    dmLocal->setConexion(*dm, true);
    for (ImageComboBox* list : FLists)
        list->setImages(dm->ilImages);

    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindHosp->setProperty("deleteBeforeControls", true);
    FFindHosp->BuscarBeneficiario(edCampo4);
    FFindHosp->BuscarEntidad(edCodigoFdo);
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->setProperty("deleteBeforeControls", true);
    FFindCont->BuscarOcupacion(edCodigoOcup);
    FFindHosp->setActive(true);
    FFindCont->setActive(true);

    FOperacion = wholeParam(AParams, "Operacion");
    FPeriodoId = wholeParam(AParams, "PeriodoId");
    FHistoriaId = wholeParam(AParams, "HistoriaId");
    FHistoriaOt = FRes == av::Resolution::R202 ? wholeParam(AParams, "HistoriaOt") : 0;

    const auto close = FormHelpers::ScopeExit([this] { dmLocal->svrCont->CloseConexion(); });
    loadRecord(dmLocal->tbActividad, FPeriodoId, FHistoriaId);
    ensureFields(*dmLocal->tbActividad, recordFields());

    for (ImageComboBox* list : FLists) {
        const QString source = list->property("codeList").toString();
        if (source == QLatin1String("educ"))
            FillImageComboBox(list->Items(), dmLocal->tbNivelEduc, QStringLiteral("NombreNiv"), QStringLiteral("NivelId"), QString());
        else if (source == QLatin1String("tabaco"))
            FillImageComboBox(list->Items(), dmLocal->tbTabaco, QStringLiteral("Nombre"), QStringLiteral("Id"), QString());
    }

    switch (FOperacion) {
    case rcAdd:
        CrearRegistroNuevo();
        break;
    case rcMod:
        ModificarRegistro();
        break;
    case rcDel:
        EliminarRegistro();
        break;
    default:
        break;
    }
    dsActividad->SetDataSet(dmLocal->tbActividad);
    TClientDataSet& rec = *dmLocal->tbActividad;
    if (lbNombreOcup->text().isEmpty())
        lbNombreOcup->setText(text(rec, "NombreOcup"));
    if (lbNombreFdo->text().isEmpty())
        lbNombreFdo->setText(text(rec, "NombreFdo"));
    if (FOperacion == rcMod)
        edIMC->setValue(ActivityRules::bmi(qRound64(value(rec, "Campo30").toDouble()), qRound64(value(rec, "Campo32").toDouble())));
    setFocusCtl(FOperacion == rcAdd ? static_cast<QWidget*>(edCampo4) : btAceptar);
}

QString TfrmPreventionActivityFilesEditor::loadMethod() const
{
    return FRes == av::Resolution::R202 ? QStringLiteral("getActividad4505r") : QStringLiteral("getActividad4505");
}

void TfrmPreventionActivityFilesEditor::loadRecord(TClientDataSet* ATarget, int APeriodo, qint64 AHistoria)
{
    TTCPClientCall call(*dmLocal->svrCont, loadMethod(), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("PeriodoId"), APeriodo);
    call->AddParam(QStringLiteral("HistoriaId"), int64_t(AHistoria));
    takeReplyTable(call.client(), ATarget);
}

void TfrmPreventionActivityFilesEditor::setRecord(const QString& AField, const QVariant& AValue)
{
    TClientDataSet* rec = dmLocal->tbActividad;
    TField* f = rec->FindField(AField);
    if (!f)
        return;
    if (rec->State() == dsBrowse)
        rec->Edit();
    if (AValue.isNull() || !AValue.isValid())
        f->Clear();
    else
        f->SetValue(AValue);
}

void TfrmPreventionActivityFilesEditor::CrearRegistroNuevo()
{
    TClientDataSet* rec = dmLocal->tbActividad;
    rec->EmptyDataSet();
    rec->Append();
    rec->FieldByName(QStringLiteral("PeriodoId"))->SetAsInteger(FPeriodoId);
    rec->Post();
    // A new record has no patient until one is chosen: the history of the opener's row
    // is no one's here, so a period typed before the patient neither finds that other
    // patient's record taken nor copies it in.
    FHistoriaId = 0;
    // A period handed in is the record's: its dates are held to the end of its month,
    // as when the period is typed.
    FFechaCorte = ActivityRules::cutDate(FPeriodoId, 1);
    if (FRes != av::Resolution::R202)
        return;
    if (FHistoriaOt > 0)
        patientByHistory(FHistoriaOt, true);
    for (const char* f : {"Campo20", "Campo21", "Campo25"})
        setRecord(QLatin1String(f), 21);
    for (const char* f : {"Campo68", "Campo108"})
        setRecord(QLatin1String(f), naive::dateTime(1845, 1, 1));
    for (const char* f : {"Campo15", "Campo17", "Campo26", "Campo39", "Campo41", "Campo74", "Campo115", "Campo116"})
        setRecord(QLatin1String(f), 0);
    if (rec->State() != dsBrowse)
        rec->Post();
}

void TfrmPreventionActivityFilesEditor::patientByHistory(qint64 AHistoria, bool AAsText)
{
    TClientDataSet* work = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getBeneficiarioXHistoria"), QStringLiteral("THospital"));
        if (AAsText)
            call->AddParam(QStringLiteral("HistoriaId"), QString::number(AHistoria));
        else
            call->AddParam(QStringLiteral("HistoriaId"), int64_t(AHistoria));
        takeReplyTable(call.client(), work);
    }
    if (!hasRow(work))
        throw AppError(kNoValido);
    dropCopyOfOtherPatient(value(*work, "HistoriaId").toLongLong());
    FHistoriaId = value(*work, "HistoriaId").toLongLong();
    setRecord(QStringLiteral("HistoriaId"), FHistoriaId);
    setRecord(QStringLiteral("Campo4"), text(*work, "NumeroNit"));
    CamposHistoriaIni(*work);
    lockIdentity();
    TClientDataSet* rec = dmLocal->tbActividad;
    if (rec->State() != dsBrowse)
        rec->Post();
}

void TfrmPreventionActivityFilesEditor::CamposHistoriaIni(TClientDataSet& APatient)
{
    const auto copy = [this, &APatient](const char* ATo, const char* AFrom) {
        setRecord(QLatin1String(ATo), value(APatient, AFrom));
    };
    copy("Campo3", "TipoDoc");
    copy("Campo5", "Apellido1");
    copy("Campo6", "Apellido2");
    copy("Campo7", "Nombre1");
    copy("Campo8", "Nombre2");
    TField* nac = APatient.FindField(QStringLiteral("FechaNac"));
    setRecord(QStringLiteral("Campo9"),
              nac && !nac->IsNull() ? QVariant(naive::dateTime(nac->AsDateTime().date())) : QVariant());
    copy("Campo12", "CodigoOcup");
    copy("CodigoOcup", "CodigoOcup");
    lbNombreOcup->setText(text(APatient, "NombreOcup"));
    copy("Campo10", "SexoMF");
    copy("Campo13", "NivEducacion");
    copy("Campo11", "GrupoEtnia");
    copy("CodigoFdo", "CodigoFdo");
    lbNombreFdo->setText(text(APatient, "NombreFdo"));
    if (FRes == av::Resolution::R202) {
        copy("NombreOcup", "NombreOcup");
        copy("Campo34", "ISO3166");
    }
}

void TfrmPreventionActivityFilesEditor::lockIdentity()
{
    for (int field : {5, 6, 7, 8, 9, 10, 13, 11, av::kOcupacion, av::kEntidad})
        for (DataEditor* box : FBoxes.value(field))
            box->widget()->setEnabled(false);
}

void TfrmPreventionActivityFilesEditor::ModificarRegistro()
{
    TClientDataSet* rec = dmLocal->tbActividad;
    if (hasRow(rec)) {
        rec->Edit();
        if (value(*rec, "Campo13").toInt() == 0)
            setRecord(QStringLiteral("Campo13"), value(*rec, "NivEducacion"));
        if (value(*rec, "Campo11").toInt() == 0)
            setRecord(QStringLiteral("Campo11"), value(*rec, "GrupoEtnia"));
        rec->Post();
    }
    FFechaCorte = ActivityRules::cutDate(value(*rec, "PeriodoId").toInt(), 3);
    for (DataEditor* box : FBoxes.value(av::kPeriodo) + FBoxes.value(4))
        box->widget()->setEnabled(false);
}

void TfrmPreventionActivityFilesEditor::EliminarRegistro()
{
    setCaption(QStringLiteral("Eliminar ") + Caption() + QLatin1Char('?'));
    setControlEnabled(pcDatos, false);
}

QString TfrmPreventionActivityFilesEditor::identityCheck(const QString& AText)
{
    if (AText.isEmpty())
        return QString();
    TClientDataSet* work = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getBeneficiXNit"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("TipoDoc"), tipoDocOf(edCampo4));
        call->AddParam(QStringLiteral("NumeroNit"), AText);
        takeReplyTable(call.client(), work);
    }
    if (!hasRow(work))
        return kNoValido;
    dropCopyOfOtherPatient(value(*work, "HistoriaId").toLongLong());
    FHistoriaId = value(*work, "HistoriaId").toLongLong();
    setRecord(QStringLiteral("Campo4"), AText);
    setRecord(QStringLiteral("HistoriaId"), FHistoriaId);
    CamposHistoriaIni(*work);
    lockIdentity();
    // The period is entered, and checked, once the patient is known.
    setRecord(QStringLiteral("PeriodoId"), QVariant());
    return QString();
}

QString TfrmPreventionActivityFilesEditor::periodCheck(const QString& AText)
{
    QString t = AText.trimmed();
    t.remove(QLatin1Char(','));
    const int periodo = t.isEmpty() ? 0 : int(t.toDouble());
    if (periodo == 0)
        return QString();
    // A period is a year and a month: without a month of the year it has no previous
    // month to copy nor a last day to hold its dates to.
    if (!ActivityRules::periodStart(periodo).isValid())
        return QString::fromUtf8("El Periodo especificado no es válido: debe ser el año y el mes (AAAAMM)");
    TClientDataSet* work = dmLocal->tbTrabajo;
    {
        const auto close = FormHelpers::ScopeExit([this] { dmLocal->svrCont->CloseConexion(); });
        loadRecord(work, periodo, FHistoriaId);
        if (hasRow(work))
            return QStringLiteral("Ya existe un registro para la historia - periodo especificado");
        loadRecord(work, ActivityRules::precedingPeriod(periodo), FHistoriaId);
    }
    TClientDataSet* rec = dmLocal->tbActividad;
    if (hasRow(work)) {
        if (rec->State() == dsBrowse)
            rec->Edit();
        QHash<QString, QVariant> antes;
        for (int i = 0; i < work->FieldCount(); ++i)
            if (TField* f = rec->FindField(work->Fields(i)->FieldName()))
                antes.insert(f->FieldName(), value(*rec, f->FieldName()));
        CopyRecordCDS(work, rec, false);
        // Kept so that the copy can be taken back if the record's patient changes.
        for (auto it = antes.cbegin(); it != antes.cend(); ++it) {
            if (!FAntesCopia.contains(it.key()))
                FAntesCopia.insert(it.key(), it.value());
            FCopia.insert(it.key(), value(*rec, it.key()));
        }
        FCopiaHistoria = FHistoriaId;
    }
    setRecord(QStringLiteral("PeriodoId"), periodo);
    FFechaCorte = ActivityRules::cutDate(periodo, 1);
    return QString();
}

// A previous record copied in belongs to the patient it was copied for: when another
// patient is chosen, every field still holding the copied value goes back to what it
// held before the copy (what the user typed since stays).
void TfrmPreventionActivityFilesEditor::dropCopyOfOtherPatient(qint64 AHistoria)
{
    if (FCopiaHistoria == 0 || FCopiaHistoria == AHistoria)
        return;
    TClientDataSet* rec = dmLocal->tbActividad;
    for (auto it = FCopia.cbegin(); it != FCopia.cend(); ++it)
        if (value(*rec, it.key()) == it.value())
            setRecord(it.key(), FAntesCopia.value(it.key()));
    FCopia.clear();
    FAntesCopia.clear();
    FCopiaHistoria = 0;
}

QString TfrmPreventionActivityFilesEditor::occupationCheck(const QString& AText)
{
    if (AText.isEmpty())
        return QString();
    TClientDataSet* work = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getOcupacionXCodigo"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("CodigoOcup"), AText);
        takeReplyTable(call.client(), work);
    }
    if (!hasRow(work))
        return QString::fromUtf8("La Ocupación especificada no Existe");
    lbNombreOcup->setText(text(*work, "NombreOcup"));
    return QString();
}

QString TfrmPreventionActivityFilesEditor::insurerCheck(const QString& AText)
{
    if (AText.isEmpty())
        return QString();
    TClientDataSet* work = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getEntidadXCodigo"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("CodigoFdo"), AText);
        takeReplyTable(call.client(), work);
    }
    if (!hasRow(work))
        return QStringLiteral("Codigo de la Entidad no Existe");
    setRecord(QStringLiteral("CodigoFdo"), AText);
    setRecord(QStringLiteral("NombreFdo"), text(*work, "NombreFdo"));
    lbNombreFdo->setText(text(*work, "NombreFdo"));
    return QString();
}

void TfrmPreventionActivityFilesEditor::recalcIMC()
{
    const QList<DataEditor*> peso = FBoxes.value(30);
    const QList<DataEditor*> talla = FBoxes.value(32);
    if (peso.isEmpty() || talla.isEmpty() || !edIMC)
        return;
    edIMC->setValue(ActivityRules::bmiOfTexts(peso.first()->displayValue().toString(), talla.first()->displayValue().toString()));
}

void TfrmPreventionActivityFilesEditor::btAceptarClick()
{
    VerificarOnExits();
    if (FOperacion != rcDel) {
        // A value its box refused (a number no patient has, a date past the cut date, a
        // value out of range) is not saved: it is checked again, and refused, first.
        QList<int> fields = FBoxes.keys();
        std::sort(fields.begin(), fields.end());
        for (int field : fields)
            for (DataEditor* box : FBoxes.value(field))
                if (box->hasValidateHandler() && box->widget()->isEnabled())
                    FormHelpers::verifyEdits({box});
        const auto required = [this](int AField, const char* AMessage) {
            VerificarRequerido(FBoxes.value(AField).value(0), QString::fromUtf8(AMessage));
        };
        required(4, "No se ha especificado el Número de Identificación");
        required(5, "No se ha especificado el Primer Apellido");
        required(7, "No se ha especificado el Primer Nombre");
        required(av::kOcupacion, "No se ha especificado el Código de Ocupación");
        required(13, "No se ha especificado el Código de Nivel Educativo");
        required(3, "No se ha especificado el Tipo del Documento");
        required(9, "No se ha especificado la fecha de Nacimiento");
        required(10, "No se ha especificado el Sexo del Paciente");
    }
    TClientDataSet* rec = dmLocal->tbActividad;
    if (rec->State() != dsBrowse)
        rec->Post();
    {
        TTCPClientCall call(*dmLocal->svrCont,
                            FRes == av::Resolution::R202 ? QStringLiteral("ActualizarActividad4505r")
                                                         : QStringLiteral("ActualizarActividad4505"),
                            QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Registro"), rec);
        call->AddParam(QStringLiteral("Operacion"), FOperacion);
        takeReplyTable(call.client(), dmLocal->tbTrabajo);
    }
    AddResultParam(QStringLiteral("Novedad"), dmLocal->tbTrabajo, true);
    AddResultParam(QStringLiteral("Operacion"), FOperacion);
    // Stored: the editor closes even when the opener fails to take the row, or a second
    // "Aceptar" would store it again.
    CloseSaved(mrOk);
}

void TfrmPreventionActivityFilesEditor::btBeneficiarioClick()
{
    TClientDataSet* rec = dmLocal->tbActividad;
    const bool conTexto = !edCampo4->text().trimmed().isEmpty();
    const qint64 historia = conTexto ? value(*rec, "HistoriaId").toLongLong() : 0;
    StringList params;
    params.add(QStringLiteral("HistoriaId=%1").arg(historia));
    params.add(QStringLiteral("Operacion=%1").arg(historia > 0 ? 1 : 0));
    FormHelpers::showModalForm(*this, QStringLiteral("BENEFICIARIES.BPL"), QStringLiteral("TfrmBeneficiariesEdit"), params,
                               [this](StringList& AResults) { BeneficiEditFinish(AResults); });
}

void TfrmPreventionActivityFilesEditor::BeneficiEditFinish(StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    TClientDataSet* ben = getClientDataSet(AResults, QStringLiteral("Beneficiario"));
    if (!hasRow(ben))
        return;
    TClientDataSet* rec = dmLocal->tbActividad;
    // The patient's fields the record also has.
    if (rec->State() == dsBrowse)
        rec->Edit();
    for (int i = 0; i < ben->FieldCount(); ++i)
        if (TField* f = rec->FindField(ben->Fields(i)->FieldName()))
            setFieldValue(ben->Fields(i), f);
    patientByHistory(value(*ben, "HistoriaId").toLongLong(), false);
}

namespace {

const FormRegistrar kEdit("TfrmPreventionActivityFilesEdit", [](QObject* owner) -> TfrmBase* {
    auto* f = new TfrmPreventionActivityFilesEditor(av::Resolution::R4505, owner);
    f->setFormClassName(QStringLiteral("TfrmPreventionActivityFilesEdit"));
    return f;
});
const FormRegistrar kRias("TfrmPreventionActivityFilesRias", [](QObject* owner) -> TfrmBase* {
    auto* f = new TfrmPreventionActivityFilesEditor(av::Resolution::R202, owner);
    f->setFormClassName(QStringLiteral("TfrmPreventionActivityFilesRias"));
    return f;
});

} // namespace
