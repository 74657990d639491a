#include "health/servicerecordupdate/ServiceRecordEditor.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/common/HealthChecks.h"
#include "health/servicerecordupdate/dmServiceRecordUpdateUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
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
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QString latin(const char* s)
{
    return QString::fromUtf8(s);
}

// A date that is not there: null, or on or before the day zero of date serials.
bool zeroDate(TField* f)
{
    return !f || f->IsNull() || naive::toSerial(f->AsDateTime()) <= 0;
}

QString text(TClientDataSet* d, const char* field)
{
    TField* f = d->FindField(latin(field));
    return f ? f->AsString() : QString();
}

void setText(TClientDataSet* d, const char* field, const QString& value)
{
    if (TField* f = d->FindField(latin(field)))
        f->SetAsString(value);
}

// A time editor counts as missing while empty or at exactly 00:00.
bool missingTime(TimeEdit* t)
{
    return !t || t->isNull() || t->Time() == QTime(0, 0);
}

// "Name" of a label beside a control: "dbHijoId" -> "lbHijoId".
QString labelName(const char* control)
{
    QString n = latin(control);
    if (n.startsWith(QLatin1String("db")))
        n = n.mid(2);
    return QStringLiteral("lb") + n;
}

} // namespace

TfrmServiceRecordEditor::TfrmServiceRecordEditor(const RecordEditorSpec& ASpec, QObject* AOwner)
    : TfrmBase(AOwner), FSpec(ASpec)
{
    setObjectName(QStringLiteral("frm") + latin(ASpec.className).mid(4));
    setFormClassName(latin(ASpec.className));
    setCaption(latin(ASpec.caption));
    auto* v = new QVBoxLayout(this);
    pcCaptura = new PageControl(this, QStringLiteral("pcCaptura"));
    tsCaptura = pcCaptura->addSheet(QStringLiteral("tsCaptura"), latin(ASpec.pageCaption));
    v->addWidget(pcCaptura, 1);
    dsRegistro = new TDataSource(QStringLiteral("dsRegistro"), this);
    buildControls();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    btAceptar->setObjectName(QStringLiteral("btAceptar"));
    btAceptar->setDefault(true);
    btCerrar = new QPushButton(QStringLiteral("Cancelar"), this);
    btCerrar->setObjectName(QStringLiteral("btCerrar"));
    buttons->addWidget(btAceptar);
    buttons->addWidget(btCerrar);
    v->addLayout(buttons);
    connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
    connect(btCerrar, &QPushButton::clicked, this, guardedSlot([this](bool) { Close(mrCancel); }));
    // A dialog of a fixed size, as tall as its rows.
    setFixedSize(sizeHint().expandedTo(QSize(620, 0)));
}

TfrmServiceRecordEditor::~TfrmServiceRecordEditor() = default;

void TfrmServiceRecordEditor::buildControls()
{
    auto* g = new QGridLayout(tsCaptura);
    QGridLayout* death = nullptr;
    int row = 0;
    int deathRow = 0;
    for (const RecordControl& c : FSpec.controls) {
        QWidget* parent = tsCaptura;
        QGridLayout* layout = g;
        int* r = &row;
        if (c.deathPanel) {
            if (!SalidaNoVivo) {
                SalidaNoVivo = new QWidget(tsCaptura);
                SalidaNoVivo->setObjectName(QStringLiteral("SalidaNoVivo"));
                death = new QGridLayout(SalidaNoVivo);
                death->setContentsMargins(0, 0, 0, 0);
                g->addWidget(SalidaNoVivo, row++, 0, 1, 4);
            }
            parent = SalidaNoVivo;
            layout = death;
            r = &deathRow;
        }
        auto* caption = new QLabel(latin(c.caption), parent);
        caption->setObjectName(labelName(c.name));
        layout->addWidget(caption, *r, 0);
        QWidget* editor = nullptr;
        switch (c.kind) {
        case RecordControl::Date: {
            auto* date = new DateEdit(parent, latin(c.name));
            date->setDataBinding(dsRegistro, latin(c.field));
            auto* time = new TimeEdit(parent, latin(c.extra));
            layout->addWidget(date, *r, 1);
            layout->addWidget(time, *r, 2);
            editor = date;
            break;
        }
        case RecordControl::Fixed:
        case RecordControl::ServerList: {
            auto* combo = new ImageComboBox(parent, latin(c.name));
            if (c.kind == RecordControl::Fixed) {
                for (const QString& item : latin(c.extra).split(QLatin1Char('|'))) {
                    const int eq = item.lastIndexOf(QLatin1Char('='));
                    combo->Items().Add(item.left(eq), item.mid(eq + 1));
                }
            }
            combo->setDataBinding(dsRegistro, latin(c.field));
            layout->addWidget(combo, *r, 1, 1, 3);
            editor = combo;
            break;
        }
        case RecordControl::Diagnosis: {
            auto* combo = new LookupComboBox(parent, latin(c.name));
            combo->Properties().CharCase = TEditCharCase::ecUpperCase;
            combo->setDataBinding(dsRegistro, latin(c.field));
            auto* name = new Label(QString(), parent, QStringLiteral("lb") + latin(c.extra));
            name->setDataBinding(dsRegistro, latin(c.extra));
            layout->addWidget(combo, *r, 1);
            layout->addWidget(name, *r, 2, 1, 2);
            editor = combo;
            break;
        }
        case RecordControl::Number: {
            auto* calc = new CalcEdit(parent, latin(c.name));
            calc->setDisplayFormat(QStringLiteral("0"));
            calc->setDecimals(0);
            calc->setDataBinding(dsRegistro, latin(c.field));
            layout->addWidget(calc, *r, 1);
            editor = calc;
            break;
        }
        }
        caption->setBuddy(editor);
        ++*r;
    }
    g->setColumnStretch(3, 1);
    g->setRowStretch(row, 1);
}

void TfrmServiceRecordEditor::doCreateForm(StringList& AParams)
{
    dmLocal = new TdmServiceRecordUpdate(this);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir \"") + Caption() + QStringLiteral("\"."));
    dmLocal->setConexion(*dm, true);
    for (ImageComboBox* c : tsCaptura->findChildren<ImageComboBox*>())
        c->setImages(dm->ilImages);
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindHosp->setProperty("deleteBeforeControls", true);
    for (const RecordControl& c : FSpec.controls)
        if (c.kind == RecordControl::Diagnosis) {
            auto* combo = findChild<LookupComboBox*>(latin(c.name));
            FFindHosp->BuscarDiagnostico(combo);
            bindDiagnosis(combo, c);
        }

    // The service to edit and the services the saved values apply to: copies of the opener's.
    const auto copiar = [&AParams](const char* AName, TClientDataSet* ATarget) {
        TClientDataSet* source = getClientDataSet(AParams, latin(AName));
        if (!source || !source->Active())
            throw AppError(QStringLiteral("No se ha especificado el parámetro ") + latin(AName));
        source->First();
        CopyClientDataSet(source, ATarget, true);
    };
    copiar("Registro", dmLocal->tbRegistro);
    copiar("Registros", dmLocal->tbRegistros);
    FOperacion = FSpec.kind == RipsKind::RecienNacido ? int(getRecOperation(AParams)) : 0;

    {
        const struct Activate {
            TFindHosp* f;
            ~Activate() { f->setActive(true); }
        } activate{FFindHosp};
        Cargar();
        ValidarValoresIniciales();
        dsRegistro->SetDataSet(dmLocal->tbRegistro);
    }
    if (auto* condicion = findChild<ImageComboBox*>(QStringLiteral("CondicionSalida"))) {
        condicion->OnChange = [this] { CondicionSalidaChange(false); };
        // The stay's exit condition rules the cause-of-death panel from the start; the
        // emergency record's only once the user changes it.
        if (FSpec.kind == RipsKind::Hospitalizacion)
            CondicionSalidaChange(true);
    }
    if (FSpec.kind == RipsKind::Consulta)
        enfocarConsulta();
    if (FSpec.kind == RipsKind::RecienNacido) {
        if (FOperacion == rcDel)   // 2
            EliminarRegistro();
        else if (FOperacion == rcCopy)   // 7: another child of the same birth
            CopiarRegistro();
    }
}

void TfrmServiceRecordEditor::bindDiagnosis(LookupComboBox* ACombo, const RecordControl& AControl)
{
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    QPointer<TdmServiceRecordUpdate> dm(dmLocal);
    env.dataset = [dm](const QString&) { return dm ? dm->tbTrabajo : nullptr; };
    env.form = this;
    const QString name = latin(AControl.extra);
    if (FSpec.kind == RipsKind::Hospitalizacion) {
        // The stay keeps the names in its record, saved and returned with it.
        CodeCheck check = diagnosisCheck(ACombo->objectName());
        check.assign = {{name, QStringLiteral("NombreDiag")}};
        env.record = dmLocal->tbRegistro;
        bindCodeCheck(*ACombo, check, env);
    } else {
        // The label beside the code shows the record's name field: the name found goes
        // there too, or the next post would show (and the save send) the name of the
        // code typed over.
        CodeCheck check = diagnosisNameCheck(ACombo->objectName(), QStringLiteral("lb") + name);
        check.after = [dm, name](TClientDataSet& AReply, DataEditor&) {
            TClientDataSet* reg = dm ? dm->tbRegistro : nullptr;
            TField* target = reg && reg->Active() && !reg->IsEmpty() ? reg->FindField(name) : nullptr;
            const TField* found = AReply.FindField(QStringLiteral("NombreDiag"));
            if (!target || !found)
                return;
            if (reg->State() == dsBrowse)
                reg->Edit();
            copyFieldValue(found, target);
        };
        bindCodeCheck(*ACombo, check, env);
    }
}

void TfrmServiceRecordEditor::Cargar()
{
    TClientDataSet* reg = dmLocal->tbRegistro;
    reg->First();
    // The key of the service as the handed record has it.
    const QString tipoDoc = text(reg, "TipoDocId");
    TField* doc = reg->FindField(QStringLiteral("Documento"));
    const qint64 documento = doc ? doc->AsLargeInt() : 0;
    TField* item = reg->FindField(QStringLiteral("ItemId"));
    TField* hijo = reg->FindField(QStringLiteral("HijoId"));
    const qint64 itemId = item ? item->AsLargeInt() : 0;
    const qint64 hijoId = hijo ? hijo->AsLargeInt() : 0;

    // The record is the server's: a reply without it must not leave the handed line to be
    // edited and saved in its place.
    reg->Close();
    TTCPClientCall call(*dmLocal->svrCont, latin(FSpec.loadMethod), QStringLiteral("THospitalInf"));
    call->AddParam(QStringLiteral("TipoDocId"), tipoDoc);
    call->AddParam(QStringLiteral("Documento"), int64_t(documento));
    if (FSpec.kind != RipsKind::Hospitalizacion)
        call->AddParam(QStringLiteral("ItemId"), int64_t(itemId));
    if (FSpec.kind == RipsKind::RecienNacido && hijo)
        call->AddParam(QStringLiteral("HijoId"), int64_t(hijoId));
    call->getDataSet(reg);
    // The coded lists of the same reply: "CausaExt" first, then the purposes.
    QList<const RecordControl*> lists;
    for (const RecordControl& c : FSpec.controls)
        if (c.kind == RecordControl::ServerList)
            lists.append(&c);
    std::stable_sort(lists.begin(), lists.end(), [](const RecordControl* a, const RecordControl* b) {
        return QByteArray(a->extra).startsWith("CausaExt") && !QByteArray(b->extra).startsWith("CausaExt");
    });
    TClientDataSet* work = dmLocal->tbTrabajo;
    for (const RecordControl* c : lists) {
        const QStringList parts = latin(c->extra).split(QLatin1Char(':'));
        auto* combo = findChild<ImageComboBox*>(latin(c->name));
        combo->Items().Clear();
        work->Close();
        call->getDataSet(work, nullptr, parts[0], false);
        TField* description = work->Active() ? work->FindField(parts[1]) : nullptr;
        TField* value = work->Active() ? work->FindField(parts[2]) : nullptr;
        if (!description || !value)
            continue;
        for (work->First(); !work->Eof(); work->Next())
            combo->Items().Add(description->AsString(), value->AsString());
    }
    if (!reg->Active() || reg->IsEmpty())
        throw AppError(QStringLiteral("No se encontró el registro RIPS del servicio ") + tipoDoc + QLatin1Char(' ') +
                       QString::number(documento));
}

void TfrmServiceRecordEditor::ValidarValoresIniciales()
{
    TClientDataSet* reg = dmLocal->tbRegistro;
    reg->First();
    reg->Edit();
    if (reg->FindField(QStringLiteral("Estado")) && text(reg, "Estado").isEmpty())
        setText(reg, "Estado", QStringLiteral("AC"));
    const auto fechaDoc = [reg](const char* AField) {
        TField* f = reg->FindField(latin(AField));
        TField* doc = reg->FindField(QStringLiteral("FechaDoc"));
        if (f && doc && zeroDate(f))
            f->SetAsDateTime(doc->AsDateTime());
    };
    const auto vacio = [reg](const char* AField) { return text(reg, AField).isEmpty(); };
    switch (FSpec.kind) {
    case RipsKind::Consulta: {
        fechaDoc("FechaAten");
        TField* programa = reg->FindField(QStringLiteral("ProgPyPId"));
        if (!programa || programa->AsLargeInt() == 0) {
            if (vacio("Finalidad"))
                setText(reg, "Finalidad", QStringLiteral("10"));
            if (vacio("CausaExt"))
                setText(reg, "CausaExt", QStringLiteral("13"));
        } else {
            if (vacio("DiagnostSal") && !vacio("DiagnisticoPyP")) {
                setText(reg, "DiagnostSal", text(reg, "DiagnisticoPyP"));
                setText(reg, "NombreDiag", text(reg, "NombreDiagPyP"));
            }
            if (vacio("Finalidad"))
                setText(reg, "Finalidad", text(reg, "FinalidadPyP"));
            if (vacio("CausaExt"))
                setText(reg, "CausaExt", text(reg, "CausaExtPyP"));
        }
        break;
    }
    case RipsKind::Procedimiento:
        if (vacio("DiagnostSal") && !vacio("DiagnisticoPyP")) {
            setText(reg, "DiagnostSal", text(reg, "DiagnisticoPyP"));
            setText(reg, "NombreDiag", text(reg, "NombreDiagPyP"));
        }
        fechaDoc("FechaAten");
        break;
    case RipsKind::Urgencia:
    case RipsKind::Hospitalizacion:
        fechaDoc("FechaIngreso");
        break;
    case RipsKind::RecienNacido:
        fechaDoc("FechaNac");
        break;
    }
    // The time editors show the time of their dates.
    for (const RecordControl& c : FSpec.controls) {
        if (c.kind != RecordControl::Date)
            continue;
        TField* f = reg->FindField(latin(c.field));
        auto* time = findChild<TimeEdit*>(latin(c.extra));
        if (zeroDate(f))
            time->setEditValue(QVariant());
        else
            time->setEditValue(naive::timeOnly(f->AsDateTime().time()));
    }
    reg->Post();
}

void TfrmServiceRecordEditor::enfocarConsulta()
{
    TClientDataSet* reg = dmLocal->tbRegistro;
    for (const char* pair : {"Finalidad", "CausaExt", "DiagnostSal"}) {
        if (text(reg, pair).isEmpty()) {
            setFocusCtl(findChild<QWidget*>(QStringLiteral("db") + latin(pair)));
            return;
        }
    }
}

void TfrmServiceRecordEditor::CondicionSalidaChange(bool)
{
    auto* condicion = findChild<ImageComboBox*>(QStringLiteral("CondicionSalida"));
    const bool sinVida = condicion && condicion->editValue().toString() == QLatin1String("2");
    if (SalidaNoVivo)
        setControlEnabled(SalidaNoVivo, sinVida);
    if (sinVida)
        return;
    TClientDataSet* reg = dmLocal->tbRegistro;
    if (!reg->Active() || !reg->FindField(QStringLiteral("CausaMuerte")))
        return;
    reg->Edit();
    setText(reg, "CausaMuerte", QString());
    // The name too: the label beside the cause shows the record's name field.
    setText(reg, "NomCausaMuerte", QString());
    reg->Post();
    if (FSpec.kind == RipsKind::Urgencia)
        if (auto* name = findChild<QLabel*>(QStringLiteral("lbNomCausaMuerte")))
            name->clear();
}

void TfrmServiceRecordEditor::CopiarRegistro()
{
    // A further newborn of the same birth: the next child number, saved as new.
    FOperacion = 0;
    TClientDataSet* reg = dmLocal->tbRegistro;
    reg->Edit();
    TField* hijo = reg->FieldByName(QStringLiteral("Hijoid"));
    hijo->SetAsLargeInt(hijo->AsLargeInt() + 1);
    if (auto* caption = findChild<QLabel*>(QStringLiteral("lbHijoId")))
        caption->setVisible(false);
}

void TfrmServiceRecordEditor::EliminarRegistro()
{
    setCaption(QStringLiteral("Eliminar ") + Caption() + QLatin1Char('?'));
    setControlEnabled(tsCaptura, false);
}

void TfrmServiceRecordEditor::combinar(const char* ADate, const char* ATime, const char* AField)
{
    TClientDataSet* reg = dmLocal->tbRegistro;
    TField* f = reg->FindField(latin(AField));
    if (!f)
        return;
    auto* time = findChild<TimeEdit*>(latin(ATime));
    reg->Edit();
    if (!zeroDate(f)) {
        const QTime t = time && !time->isNull() ? time->Time() : QTime(0, 0);
        f->SetAsDateTime(naive::dateTime(f->AsDateTime().date(), t));
    }
    reg->Post();
    (void)ADate;
}

void TfrmServiceRecordEditor::verificarFechasEstancia(const char* AIngreso, const char* AIngresoHora,
                                                     const char* ASalida, const char* ASalidaHora)
{
    TClientDataSet* reg = dmLocal->tbRegistro;
    if (zeroDate(reg->FindField(QStringLiteral("FechaIngreso"))))
        RaiseException(findChild<QWidget*>(latin(AIngreso)),
                       QStringLiteral("No se ha especificado una Fecha de Ingreso válida"));
    if (missingTime(findChild<TimeEdit*>(latin(AIngresoHora))))
        RaiseException(findChild<QWidget*>(latin(AIngresoHora)),
                       QStringLiteral("No se ha especificado una Hora de Ingreso válida"));
    if (zeroDate(reg->FindField(QStringLiteral("FechaSalida"))))
        RaiseException(findChild<QWidget*>(latin(ASalida)), QStringLiteral("No se ha especificado una Fecha de Salida válida"));
    if (missingTime(findChild<TimeEdit*>(latin(ASalidaHora))))
        RaiseException(findChild<QWidget*>(latin(ASalidaHora)),
                       QStringLiteral("No se ha especificado una Hora de Salida válida"));
}

void TfrmServiceRecordEditor::verificarRecienNacido()
{
    TClientDataSet* reg = dmLocal->tbRegistro;
    const auto control = [this](const char* AName) { return findChild<QWidget*>(latin(AName)); };
    if (zeroDate(reg->FindField(QStringLiteral("FechaNac"))))
        RaiseException(control("dbFechaNac"), QStringLiteral("No se ha especificado la fecha / hora del nacimiento"));
    const bool vivo = text(reg, "CausaMuerte").isEmpty();
    TField* edadField = reg->FindField(QStringLiteral("EdadGestacional"));
    TField* pesoField = reg->FindField(QStringLiteral("Peso"));
    const qint64 edad = edadField ? std::llround(edadField->AsFloat()) : 0;
    const double peso = pesoField ? pesoField->AsFloat() : 0;
    const QString edadMsg = QStringLiteral("El valor especificado para Edad Gestacional no es un valor válido");
    const QString pesoMsg = QStringLiteral("El valor especificado para el peso al nacer no es un valor válido (gr)");
    const auto rangos = [&](int AEdadMin, double APesoMin) {
        if (edad < AEdadMin || edad > 42)
            RaiseException(control("dbEdadGst"), edadMsg);
        if (peso < APesoMin || peso > 6000)
            RaiseException(control("dbPeso"), pesoMsg);
    };
    if (vivo)
        rangos(24, 1200);
    VerificarRequerido(control("dbDiagnostico"), QStringLiteral("No se ha especificado el Diagnóstico de recien nacido"));
    VerificarRequerido(control("dbHijoId"), QStringLiteral("No se ha especificado el número de Hijo"));
    // Children of a birth are numbered from 1.
    if (TField* hijo = reg->FindField(QStringLiteral("HijoId")); hijo && !hijo->IsNull() && hijo->AsFloat() < 1)
        RaiseException(control("dbHijoId"), QStringLiteral("El número de Hijo debe ser mayor que cero"));
    if (!vivo) {
        rangos(22, 500);
        if (zeroDate(reg->FindField(QStringLiteral("FechaMuerte"))))
            RaiseException(control("dbFechaMuerte"), QStringLiteral("No se ha especificado la fecha / hora de la muerte"));
    }
    reg->Edit();
    TField* nacimiento = reg->FieldByName(QStringLiteral("FechaNac"));
    const auto hora = [this](const char* AName) {
        auto* t = findChild<TimeEdit*>(latin(AName));
        return t && !t->isNull() ? t->Time() : QTime(0, 0);
    };
    nacimiento->SetAsDateTime(naive::dateTime(nacimiento->AsDateTime().date(), hora("dbFechaNacHora")));
    TField* muerte = reg->FindField(QStringLiteral("FechaMuerte"));
    auto* causa = findChild<LookupComboBox*>(QStringLiteral("dbCausaMuerte"));
    if (muerte && causa && !causa->text().trimmed().isEmpty()) {
        if (!zeroDate(muerte))
            muerte->SetAsDateTime(naive::dateTime(muerte->AsDateTime().date(), hora("dbFechaMuerteHora")));
        // The record stays in edit: nothing is sent until the dates agree.
        if (nacimiento->AsDateTime() > muerte->AsDateTime())
            RaiseException(control("dbFechaMuerte"),
                           QStringLiteral("Favor verificar que la Fecha de Defunción no sea inferior a la fecha de nacimiento"));
    } else if (muerte) {
        muerte->Clear();
    }
    reg->Post();
}

void TfrmServiceRecordEditor::btAceptarClick()
{
    VerificarOnExits();
    // A diagnosis refused when its box was left is still in the record: check it again.
    recheckCodeBoxes(this);
    const auto requerir = [this](std::span<const RecordRequired> AChecks) {
        for (const RecordRequired& r : AChecks)
            VerificarRequerido(findChild<QWidget*>(latin(r.control)), latin(r.message));
    };
    switch (FSpec.kind) {
    case RipsKind::Consulta:
        combinar("dbFechaAten", "dbFechaAtenHora", "FechaAten");
        requerir(FSpec.required);
        break;
    case RipsKind::Procedimiento:
        combinar("dbFechaAten", "dbFechaAtenHora", "FechaAten");
        VerificarOnExits();
        requerir(FSpec.required);
        break;
    case RipsKind::Urgencia:
        requerir(FSpec.required);
        verificarFechasEstancia("dbFechaIngreso", "FechaIngresoHora", "dbFechaSalida", "FechaSalidaHora");
        combinar("dbFechaIngreso", "FechaIngresoHora", "FechaIngreso");
        combinar("dbFechaSalida", "FechaSalidaHora", "FechaSalida");
        break;
    case RipsKind::Hospitalizacion: {
        verificarFechasEstancia("dbFechaIng", "dbFechaIngHora", "dbFechaSal", "dbFechaSalHora");
        combinar("dbFechaIng", "dbFechaIngHora", "FechaIngreso");
        combinar("dbFechaSal", "dbFechaSalHora", "FechaSalida");
        requerir(FSpec.required);
        auto* condicion = findChild<ImageComboBox*>(QStringLiteral("CondicionSalida"));
        if (condicion && condicion->editValue().toString() == QLatin1String("2"))
            VerificarRequerido(findChild<QWidget*>(QStringLiteral("dbCausaMuerte")),
                               QStringLiteral("No se ha especificado la causa de la Muerte"));
        break;
    }
    case RipsKind::RecienNacido:
        verificarRecienNacido();
        break;
    }
    Guardar();
}

void TfrmServiceRecordEditor::Guardar()
{
    const bool nacido = FSpec.kind == RipsKind::RecienNacido;
    {
        TTCPClientCall call(*dmLocal->svrCont, latin(FSpec.saveMethod), QStringLiteral("THospitalInf"));
        call->AddParam(QStringLiteral("Registros"), dmLocal->tbRegistros);
        call->AddParam(QStringLiteral("Registro"), dmLocal->tbRegistro);
        if (nacido)
            call->AddParam(QStringLiteral("Operacion"), int64_t(FOperacion));
        call->ExecuteUpdate();
        // The newborn saved is the server's row: a reply without it hands the list nothing,
        // never the record as it was sent.
        if (nacido)
            takeReplyTable(call.client(), dmLocal->tbRegistro, nullptr, QStringLiteral("Registro"), false);
    }
    AddResultParam(QStringLiteral("Registros"), dmLocal->tbRegistros, true);
    AddResultParam(QStringLiteral("Registro"), dmLocal->tbRegistro);
    if (nacido)
        AddResultParam(QStringLiteral("Operacion"), QString::number(FOperacion));
    // Stored: the editor closes even when its opener then fails to take the record.
    CloseSaved(mrOk);
}
