#include "health/carerouteforms/frmCareRouteFormsFGramUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "health/carerouteforms/CareRouteFormsForms.h"
#include "health/carerouteforms/dmCareRouteFormsUnt.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/ToolBar.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

TfrmBase* newTfrmCareRouteFormsFGram(QObject* AOwner) { return new TfrmCareRouteFormsFGram(AOwner); }
TfrmBase* newTfrmCareRouteFormsFmPs(QObject* AOwner) { return new TfrmCareRouteFormsFmPs(AOwner); }
TfrmBase* newTfrmCareRouteFormsFrlc(QObject* AOwner) { return new TfrmCareRouteFormsFrlc(AOwner); }

const QColor TfrmCareRouteFormsFGram::kMale(0, 0, 255);
const QColor TfrmCareRouteFormsFGram::kFemale(255, 0, 255);

namespace {

constexpr double kPersonSize = 60;
const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

// The lines joined as the dialogs return them.
QString joinLines(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

StringList linesOf(const QString& text)
{
    StringList out;
    out.setText(text);
    return out;
}

// A date typed in a dialog that lies after today.
bool afterToday(const QDateTime& d)
{
    return d.isValid() && d.date() > naive::now().date();
}

// The dialogs' dates refuse a day after today as soon as it is typed.
void refuseFutureDate(DateEdit* AEditor)
{
    AEditor->OnValidate = [AEditor](QVariant&, QString& AError, bool& ARefused) {
        if (!afterToday(AEditor->Date()))
            return;
        AError = QStringLiteral("La Fecha No puede ser mayor a la Fecha Actual");
        ARefused = true;
    };
}

QDateTime readDate(const QString& text)
{
    const QDate d = QDate::fromString(text.trimmed(), kDateFormat);
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

QWidget* buttonsRow(TfrmBase* form, QVBoxLayout* root, std::function<void()> accept)
{
    auto* row = new QWidget(form);
    auto* buttons = new QHBoxLayout(row);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(1);
    auto* aceptar = new QPushButton(QStringLiteral("Aceptar"), row);
    aceptar->setObjectName(QStringLiteral("btAceptar"));
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), row);
    cancelar->setObjectName(QStringLiteral("btCancelar"));
    buttons->addWidget(aceptar);
    buttons->addWidget(cancelar);
    QObject::connect(aceptar, &QPushButton::clicked, form, [fn = std::move(accept)] { guarded(fn); });
    QObject::connect(cancelar, &QPushButton::clicked, form, [form] { form->Close(mrCancel); });
    root->addWidget(row);
    return row;
}

} // namespace

// ---------------------------------------------------------------- genogram

TfrmCareRouteFormsFGram::TfrmCareRouteFormsFGram(QObject* AOwner) : MapEditorForm(AOwner, QStringLiteral("FamilioGrama"))
{
    setObjectName(QStringLiteral("frmCareRouteFormsFGram"));
    setCaption(QStringLiteral("FamilioGrama"));
    buildFrame(QStringLiteral("Menu"), QStringLiteral("Menu"));
    canvas->setObjectName(QStringLiteral("FamilioGrama"));
    canvas->ConnectorsSelectable = true;
    canvas->GridStep = 8;
    canvas->setRulers(true);
    acMasculino = addMapAction(QStringLiteral("acMasculino"), QStringLiteral("Masculino"), [this] { insertPerson(true); },
                               {}, false);
    acFemenino = addMapAction(QStringLiteral("acFemenino"), QStringLiteral("Femenino"), [this] { insertPerson(false); },
                              {}, false);
    // The two kinds of person under one button.
    btNuevo = FormHelpers::addMenuButton(mnMenu, QStringLiteral("btNuevo"), QStringLiteral("Nuevo"), {acMasculino, acFemenino});
    acRelacion = addMapAction(QStringLiteral("acRelacion"), QStringLiteral("Relacion"), [this] { acRelacionExecute(); });
    acPropiedades = addMapAction(QStringLiteral("acPropiedades"), QStringLiteral("Propiedades"),
                                 [this] { acPropiedadesExecute(); }, [this] { return acPropiedadesEnabled(); });
    acEliminar = addMapAction(QStringLiteral("acEliminar"), QStringLiteral("Eliminar"), [this] { deleteSelection(); },
                              [this] { return canvas->selectedShape() || canvas->selectedConnector(); });
    canvas->OnSelectionChanged = [this] { acManager->updateNow(); };
    canvas->OnDoubleClick = [this] {
        acManager->updateNow();
        if (acPropiedades->isEnabled())
            acPropiedadesExecute();
    };
    setMapEnabled(true);
}

TfrmCareRouteFormsFGram::~TfrmCareRouteFormsFGram() = default;

void TfrmCareRouteFormsFGram::insertPerson(bool AMale)
{
    canvas->PendingInsert = [this, AMale](const QPointF& at) { addPerson(AMale, at); };
}

void TfrmCareRouteFormsFGram::addPerson(bool AMale, const QPointF& AAt)
{
    diagram::Diagram d = map();
    diagram::Shape s{.Id = nextShapeId(),
                     .Kind = AMale ? diagram::ShapeKind::Rectangle : diagram::ShapeKind::Ellipse,
                     .Rect = QRectF(AAt, QSizeF(kPersonSize, kPersonSize))};
    s.Line = AMale ? kMale : kFemale;
    s.LineWidth = 2;
    d.Shapes.push_back(s);
    setMap(d);
    canvas->select(s.Id);
}

void TfrmCareRouteFormsFGram::acRelacionExecute()
{
    canvas->PendingInsert = [this](const QPointF& at) {
        const diagram::Shape* from = nullptr;
        for (const diagram::Shape& s : map().Shapes)
            if (s.Rect.contains(at))
                from = &s;
        if (from)
            placeRelationEnd(at, from->Id);
    };
}

void TfrmCareRouteFormsFGram::placeRelationEnd(const QPointF&, int AFrom)
{
    canvas->PendingInsert = [this, AFrom](const QPointF& at) {
        for (const diagram::Shape& s : map().Shapes)
            if (s.Rect.contains(at) && s.Id != AFrom) {
                addRelation(AFrom, s.Id);
                return;
            }
    };
}

void TfrmCareRouteFormsFGram::addRelation(int AFrom, int ATo)
{
    const diagram::Shape* a = map().shape(AFrom);
    const diagram::Shape* b = map().shape(ATo);
    if (!a || !b)
        return;
    diagram::Diagram d = map();
    diagram::Connector c{.Id = nextConnectorId(), .From = AFrom, .To = ATo, .EndArrow = diagram::ArrowKind::None};
    // A joint line: down from the first person, across, and into the second from above
    // (a partner beside: up into it from below).
    const bool beside = std::abs(a->Rect.center().y() - b->Rect.center().y()) < kPersonSize;
    c.StartLink = 10;
    c.EndLink = beside ? 10 : 2;
    const double y = beside ? std::max(a->Rect.bottom(), b->Rect.bottom()) + 30
                            : (a->Rect.bottom() + b->Rect.top()) / 2;
    c.Points = {QPointF(a->Rect.center().x(), y), QPointF(b->Rect.center().x(), y)};
    c.Cells.resize(3);
    TdmCareRouteForms::AsignarTextoRelacion(c, d.polyline(c));
    d.Connectors.push_back(c);
    setMap(d);
    canvas->select(0, c.Id);
}

bool TfrmCareRouteFormsFGram::acPropiedadesEnabled() const
{
    return (canvas->selectedShape() != 0) != (canvas->selectedConnector() != 0);
}

void TfrmCareRouteFormsFGram::acPropiedadesExecute()
{
    const int shape = canvas->selectedShape();
    const int line = canvas->selectedConnector();
    QString properties;
    if (const diagram::Shape* s = map().shape(shape))
        properties = s->Data;
    for (const diagram::Connector& c : map().Connectors)
        if (c.Id == line)
            properties = c.Data;
    StringList params{properties};
    FormHelpers::showModalForm(*this, QString::fromLatin1(kCareRouteDialogs),
                               shape ? QStringLiteral("TfrmCareRouteFormsFmPs") : QStringLiteral("TfrmCareRouteFormsFrlc"),
                               params, [this, shape, line](StringList& results) {
                                   guarded([&] { PropiedadesObjeto(shape, line, results.values(QStringLiteral("Params"))); });
                               });
}

void TfrmCareRouteFormsFGram::PropiedadesObjeto(int AShapeId, int ALineId, const QString& AParams)
{
    if (AParams.isEmpty() || canvas->selectedShape() != AShapeId || canvas->selectedConnector() != ALineId)
        return;
    const StringList v = linesOf(AParams);
    diagram::Diagram d = map();
    for (diagram::Shape& s : d.Shapes) {
        if (s.Id != AShapeId)
            continue;
        s.Data = AParams;
        if (v.values(QStringLiteral("Fallecimiento")) != QLatin1String("Si")) {
            s.Text = v.values(QStringLiteral("Nombre"));
            s.Line = s.Kind == diagram::ShapeKind::Rectangle ? kMale : kFemale;
        } else {
            s.Text = v.values(QStringLiteral("Nombre")) + QLatin1Char('-') + v.values(QStringLiteral("AñoFallecimiento"));
            s.Line = Qt::black;
        }
    }
    for (diagram::Connector& c : d.Connectors) {
        if (c.Id != ALineId)
            continue;
        c.Data = AParams;
        QString label;
        const QString aborto = v.values(QStringLiteral("Aborto"));
        if (aborto == QLatin1String("Espontaneo") || aborto == QLatin1String("Inducido")) {
            c.Width = 3;
            label = QStringLiteral("Aborto ") + aborto;
            c.Color = Qt::black;
        }
        const QString fraternal = v.values(QStringLiteral("Fraternal"));
        if (fraternal == QLatin1String("Adoptado")) {
            label = fraternal;
            c.Color = QColor(0, 0, 255);
            c.Style = diagram::LineStyle::Dashed;
            c.Width = 3;
        } else if (fraternal == QLatin1String("Mellizos")) {
            label = fraternal;
            c.Color = QColor(0, 128, 0);
            c.Width = 3;
        } else if (fraternal == QLatin1String("Gemelos")) {
            label = fraternal;
            c.Color = QColor(128, 0, 0);
            c.Width = 3;
        }
        const QString fecha = v.values(QStringLiteral("AñoRelacion"));
        const struct {
            const char* code;
            const char* text;
        } legal[] = {{"M", "Matrimonio - "}, {"S", "Separacion - "}, {"D", "Divorcio - "}, {"U", "Union Libre - "}};
        for (const auto& l : legal)
            if (v.values(QStringLiteral("RelacionLegal")) == QLatin1String(l.code))
                label = QString::fromLatin1(l.text) + fecha;
        const struct {
            const char* code;
            QColor color;
            int width;
            std::optional<diagram::LineStyle> style;
        } tipos[] = {{"1", Qt::black, 1, std::nullopt},
                     {"2", Qt::black, 3, std::nullopt},
                     {"3", QColor(255, 255, 0), 2, std::nullopt},
                     {"4", QColor(255, 0, 0), 3, diagram::LineStyle::DashDot},
                     {"5", QColor(128, 0, 128), 3, diagram::LineStyle::DashDotDot},
                     {"6", QColor(0, 255, 0), 3, diagram::LineStyle::Dashed}};
        for (const auto& t : tipos)
            if (v.values(QStringLiteral("TipoRelacion")) == QLatin1String(t.code)) {
                c.Color = t.color;
                c.Width = t.width;
                if (t.style)
                    c.Style = *t.style;
            }
        if (c.Cells.empty())
            c.Cells.resize(1);
        // The label the line showed before goes: only the one of these properties stays.
        for (auto& cell : c.Cells)
            cell.Text.clear();
        c.Cells.front().Text = label;
        TdmCareRouteForms::AsignarTextoRelacion(c, d.polyline(c));
    }
    setMap(d);
}

// ---------------------------------------------------------------- person dialog

TfrmCareRouteFormsFmPs::TfrmCareRouteFormsFmPs(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmCareRouteFormsFmPs"));
    setCaption(QStringLiteral("Persona"));
    auto* root = new QVBoxLayout(this);
    auto* page = new QGroupBox(QStringLiteral("Datos"), this);
    auto* form = new QFormLayout(page);
    nombreP = new TextEdit(page, QStringLiteral("nombreP"));
    fallecimientoP = new CheckBox(QStringLiteral("Si"), page, QStringLiteral("fallecimientoP"));
    fallecimientoP->ValueChecked = QStringLiteral("Si");
    fallecimientoP->ValueUnchecked = QString();
    añoFallecimientoP = new DateEdit(page, QStringLiteral("añoFallecimientoP"));
    añoFallecimientoP->clear();
    refuseFutureDate(añoFallecimientoP);
    lbAno = new QLabel(QStringLiteral("Año :"), page);
    form->addRow(QStringLiteral("Nombre :"), nombreP);
    form->addRow(QStringLiteral("Fallecido :"), fallecimientoP);
    form->addRow(lbAno, añoFallecimientoP);
    root->addWidget(page, 1);
    buttonsRow(this, root, [this] { btAceptarClick(); });
    fallecimientoP->OnChange = [this] { fallecimientoPClick(); };
    fallecimientoPClick();
}

TfrmCareRouteFormsFmPs::~TfrmCareRouteFormsFmPs() = default;

void TfrmCareRouteFormsFmPs::fallecimientoPClick()
{
    const bool dead = fallecimientoP->isChecked();
    añoFallecimientoP->setVisible(dead);
    lbAno->setVisible(dead);
}

void TfrmCareRouteFormsFmPs::doCreateForm(StringList& AParams)
{
    const StringList v = linesOf(AParams.count() > 0 ? AParams.strings(0) : QString());
    nombreP->setText(v.values(QStringLiteral("Nombre")));
    fallecimientoP->setChecked(v.values(QStringLiteral("Fallecimiento")) == QLatin1String("Si"));
    if (fallecimientoP->isChecked())
        añoFallecimientoP->setDate(readDate(v.values(QStringLiteral("AñoFallecimiento"))));
    fallecimientoPClick();
}

void TfrmCareRouteFormsFmPs::btAceptarClick()
{
    if (nombreP->Text().trimmed().isEmpty())
        RaiseException(nombreP, QStringLiteral("No se ha especificado el Nombre del Objeto"));
    const bool dead = fallecimientoP->isChecked();
    if (dead && añoFallecimientoP->isNull())
        RaiseException(añoFallecimientoP, QStringLiteral("No se ha especificado el año de Fallecimiento"));
    if (dead && afterToday(añoFallecimientoP->Date()))
        RaiseException(añoFallecimientoP, QStringLiteral("La Fecha no puede ser mayor a la Fecha Actual"));
    QStringList lines{QStringLiteral("CHECK=Si")};
    if (dead)
        lines << QStringLiteral("AñoFallecimiento=") + añoFallecimientoP->Date().toString(kDateFormat);
    lines << QStringLiteral("Nombre=") + nombreP->Text();
    if (dead)
        lines << QStringLiteral("Fallecimiento=Si");
    AddResultParam(QStringLiteral("Params"), joinLines(lines), true);
    Close(mrOk);
}

// ---------------------------------------------------------------- relationship dialog

TfrmCareRouteFormsFrlc::TfrmCareRouteFormsFrlc(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmCareRouteFormsFrlc"));
    setCaption(QStringLiteral("Persona"));
    auto* root = new QVBoxLayout(this);
    auto* page = new QGroupBox(QStringLiteral("Relacion"), this);
    auto* form = new QFormLayout(page);
    parentescoR = new TCheckGroup(QString(), page, QStringLiteral("parentescoR"));
    parentescoR->setItems({QStringLiteral("Pareja"), QStringLiteral("Hijos")});
    Relacion1 = new ImageComboBox(page, QStringLiteral("Relacion1"));
    const std::pair<const char*, const char*> tipos[] = {{"Muy Estrecha", "2"}, {"Normal", "1"},
                                                         {"Muy Estecha Pero Conflictiva", "3"}, {"Conflictiva", "4"},
                                                         {"Quiebre", "5"}, {"Distante", "6"}};
    for (const auto& [caption, value] : tipos)
        Relacion1->Items().Add(QString::fromUtf8(caption), QString::fromLatin1(value));
    Relacion1->setEditValue(QStringLiteral("1"));
    form->addRow(QStringLiteral("Parentesco :"), parentescoR);
    form->addRow(QStringLiteral("Tipo de Relacion :"), Relacion1);

    auto* matrimonio = new QGroupBox(QStringLiteral("Matrimonio"), page);
    matrimonio->setObjectName(QStringLiteral("gbMatrimonio"));
    gbMatrimonio = matrimonio;
    auto* legal = new QFormLayout(matrimonio);
    RelacionLeal = new ImageComboBox(matrimonio, QStringLiteral("RelacionLeal"));
    const std::pair<const char*, const char*> vinculos[] = {
        {"Divorcio", "D"}, {"Matrimonio", "M"}, {"Separacion", "S"}, {"Union Libre", "U"}};
    for (const auto& [caption, value] : vinculos)
        RelacionLeal->Items().Add(QString::fromUtf8(caption), QString::fromLatin1(value));
    AñoRel = new DateEdit(matrimonio, QStringLiteral("AñoRel"));
    AñoRel->clear();
    refuseFutureDate(AñoRel);
    lbAnoRel = new QLabel(QStringLiteral("Año :"), matrimonio);
    legal->addRow(QStringLiteral("Relación Legal :"), RelacionLeal);
    legal->addRow(lbAnoRel, AñoRel);
    form->addRow(matrimonio);

    auto* hijos = new QGroupBox(QStringLiteral("Hijos"), page);
    hijos->setObjectName(QStringLiteral("gbHijos"));
    gbHijos = hijos;
    auto* hijosForm = new QFormLayout(hijos);
    rfaternalR = new TCheckGroup(QString(), hijos, QStringLiteral("rfaternalR"));
    rfaternalR->setItems({QStringLiteral("Adoptado"), QStringLiteral("Mellizos"), QStringLiteral("Gemelos")});
    abortoR = new TCheckGroup(QString(), hijos, QStringLiteral("abortoR"));
    abortoR->setItems({QStringLiteral("Espontaneo"), QStringLiteral("Inducido")});
    hijosForm->addRow(QStringLiteral("Relacion fraternal :"), rfaternalR);
    hijosForm->addRow(QStringLiteral("Aborto :"), abortoR);
    form->addRow(hijos);
    root->addWidget(page, 1);
    buttonsRow(this, root, [this] { btAceptarClick(); });
    for (DataEditor* e : std::initializer_list<DataEditor*>{parentescoR, RelacionLeal, rfaternalR, abortoR})
        e->OnChange = [this] { updateSections(); };
    updateSections();
}

TfrmCareRouteFormsFrlc::~TfrmCareRouteFormsFrlc() = default;

void TfrmCareRouteFormsFrlc::updateSections()
{
    const QString parentesco = parentescoR->Value();
    gbMatrimonio->setVisible(parentesco == QLatin1String("Pareja"));
    gbHijos->setVisible(parentesco == QLatin1String("Hijos"));
    const bool legal = !RelacionLeal->currentText().isEmpty();
    AñoRel->setVisible(legal);
    lbAnoRel->setVisible(legal);
    // An abortion and a fraternal relation exclude each other.
    rfaternalR->setEnabled(abortoR->Value().isEmpty());
    abortoR->setEnabled(rfaternalR->Value().isEmpty());
}

void TfrmCareRouteFormsFrlc::doCreateForm(StringList& AParams)
{
    const StringList v = linesOf(AParams.count() > 0 ? AParams.strings(0) : QString());
    auto take = [&v](DataEditor* e, const char* line) {
        const QString value = v.values(QString::fromUtf8(line));
        if (!value.isEmpty())
            e->setEditValue(value);
    };
    take(parentescoR, "Parentesco");
    take(RelacionLeal, "RelacionLegal");
    take(rfaternalR, "Fraternal");
    take(abortoR, "Aborto");
    take(Relacion1, "TipoRelacion");
    if (parentescoR->Value() == QLatin1String("Pareja"))
        AñoRel->setDate(readDate(v.values(QStringLiteral("AñoRelacion"))));
    updateSections();
}

void TfrmCareRouteFormsFrlc::btAceptarClick()
{
    if (!Relacion1->editValue().isValid())
        RaiseException(Relacion1, QStringLiteral("Debes Seleccionar un tipo de relacion"));
    if (afterToday(AñoRel->Date()))
        RaiseException(AñoRel, QStringLiteral("La Fecha No puede ser mayor a la Fecha Actual"));
    const QString parentesco = parentescoR->Value();
    const bool pareja = parentesco == QLatin1String("Pareja");
    if (pareja && AñoRel->isNull())
        RaiseException(AñoRel, QStringLiteral("No se ha especificado el año de la Relacion"));
    QStringList lines;
    auto line = [&lines](const QString& name, const QString& value) {
        if (!value.isEmpty())
            lines << name + QLatin1Char('=') + value;
    };
    const QString tipo = Relacion1->editValue().toString();
    const QString fraternal = gbHijos->isVisibleTo(this) || !pareja ? rfaternalR->Value() : QString();
    const QString aborto = gbHijos->isVisibleTo(this) || !pareja ? abortoR->Value() : QString();
    if (pareja) {
        line(QStringLiteral("Parentesco"), parentesco);
        line(QStringLiteral("TipoRelacion"), tipo);
        line(QStringLiteral("RelacionLegal"), RelacionLeal->editValue().toString());
        line(QStringLiteral("AñoRelacion"), AñoRel->Date().toString(kDateFormat));
        line(QStringLiteral("CHECK"), QStringLiteral("Si"));
        line(QStringLiteral("Fraternal"), fraternal);
        line(QStringLiteral("Aborto"), aborto);
    } else {
        line(QStringLiteral("CHECK"), QStringLiteral("Si"));
        line(QStringLiteral("Parentesco"), parentesco);
        line(QStringLiteral("TipoRelacion"), tipo);
        line(QStringLiteral("Fraternal"), fraternal);
        line(QStringLiteral("Aborto"), aborto);
    }
    AddResultParam(QStringLiteral("Params"), joinLines(lines), true);
    Close(mrOk);
}
