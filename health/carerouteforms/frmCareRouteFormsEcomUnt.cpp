#include "health/carerouteforms/frmCareRouteFormsEcomUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "health/carerouteforms/CareRouteFormsForms.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

TfrmBase* newTfrmCareRouteFormsEcom(QObject* AOwner) { return new TfrmCareRouteFormsEcom(AOwner); }
TfrmBase* newTfrmCareRouteFormsNRec(QObject* AOwner) { return new TfrmCareRouteFormsNRec(AOwner); }

namespace {

const QColor kBlue(0, 0, 255);
constexpr double kHead = 15;


} // namespace

TfrmCareRouteFormsEcom::TfrmCareRouteFormsEcom(QObject* AOwner) : MapEditorForm(AOwner, QStringLiteral("EcoMapa"))
{
    setObjectName(QStringLiteral("frmCareRouteFormsEcom"));
    setCaption(QStringLiteral("Ecomapa"));
    buildFrame(QStringLiteral("mnMenu"), QStringLiteral("Menú Principal"));
    acNuevo = addMapAction(QStringLiteral("acNuevo"), QStringLiteral("Nuevo"), [this] { acNuevoExecute(); });
    acNuevo->setHint(QStringLiteral("Recurso"));
    acPropiedades = addMapAction(QStringLiteral("acPropiedades"), QStringLiteral("Propiedades"),
                                 [this] { acPropiedadesExecute(); }, [this] { return acPropiedadesEnabled(); });
    canvas->OnDoubleClick = [this] {
        acManager->updateNow();
        if (acPropiedades->isEnabled())
            acPropiedadesExecute();
    };
    canvas->OnMouseReleased = [this] { reanchorSelected(); };
    canvas->OnSelectionChanged = [this] { acManager->updateNow(); };
}

TfrmCareRouteFormsEcom::~TfrmCareRouteFormsEcom() = default;

diagram::Diagram TfrmCareRouteFormsEcom::initialMap() const
{
    diagram::Diagram d;
    diagram::Shape yo{.Id = 1, .Kind = diagram::ShapeKind::Ellipse, .Rect = QRectF(350, 170, 90, 90), .Text = QStringLiteral("YO")};
    yo.LineWidth = 2;
    yo.Data = QStringLiteral("PACIENTE=SI");
    d.Shapes.push_back(yo);
    return d;
}

int TfrmCareRouteFormsEcom::patientId() const
{
    return map().Shapes.empty() ? 0 : map().Shapes.front().Id;
}

const diagram::Connector* TfrmCareRouteFormsEcom::lineOf(int AShapeId) const
{
    for (const diagram::Connector& c : map().Connectors)
        if (c.To == AShapeId || c.From == AShapeId)
            return &c;
    return nullptr;
}

void TfrmCareRouteFormsEcom::checkDelete(int AShapeId) const
{
    if (AShapeId == patientId())
        throw AppError(QStringLiteral("No se permite eliminar la entidad correspondiente al paciente"));
}

void TfrmCareRouteFormsEcom::afterLoad(diagram::Diagram& AMap)
{
    // The relationship lives in the line's text: its width comes back from it.
    for (diagram::Connector& c : AMap.Connectors) {
        bool ok = false;
        const int w = c.Text.trimmed().toInt(&ok);
        c.Width = ok ? w : 1;
    }
}

void TfrmCareRouteFormsEcom::applyRelation(diagram::Connector& ALine, int ATipo)
{
    ALine.Style = ATipo == 5 ? diagram::LineStyle::Dotted : diagram::LineStyle::Solid;
    ALine.Width = ATipo;
    ALine.Text = QString::number(ATipo);
    ALine.TextSize = 1;
}

void TfrmCareRouteFormsEcom::applyDireccion(diagram::Connector& ALine, const QString& d)
{
    ALine.StartArrowSize = kHead;
    ALine.EndArrowSize = kHead;
    // The line runs from the patient (start) to the resource (end).
    ALine.EndArrow = d == QLatin1String("R") || d == QLatin1String("A") ? diagram::ArrowKind::Open : diagram::ArrowKind::None;
    ALine.StartArrow = d == QLatin1String("P") || d == QLatin1String("A") ? diagram::ArrowKind::Open : diagram::ArrowKind::None;
}

QString TfrmCareRouteFormsEcom::direccion(const diagram::Connector& ALine)
{
    const bool patient = ALine.StartArrow != diagram::ArrowKind::None;
    const bool resource = ALine.EndArrow != diagram::ArrowKind::None;
    if (patient == resource)
        return QStringLiteral("A");
    return patient ? QStringLiteral("P") : QStringLiteral("R");
}

int TfrmCareRouteFormsEcom::linkTowards(const QPointF& AFrom, const QPointF& ATo)
{
    const QPointF v = AFrom - ATo;
    double a = std::atan2(v.y(), v.x()) * 180.0 / M_PI - 23;
    if (a < 0)
        a += 360;
    return int(std::trunc(a / 22.5)) % 16;
}

void TfrmCareRouteFormsEcom::openDialog(StringList& AParams)
{
    // The dialog's results are applied under a guard: no error crosses its modal loop.
    FormHelpers::showModalForm(*this, QString::fromLatin1(kCareRouteDialogs), QStringLiteral("TfrmCareRouteFormsNRec"), AParams,
                               [this](StringList& results) { guarded([&] { NuevoObjetoFinish(results); }); });
}

bool TfrmCareRouteFormsEcom::acPropiedadesEnabled() const
{
    const int selected = canvas->selectedShape();
    return selected != 0 && selected != patientId();
}

void TfrmCareRouteFormsEcom::acNuevoExecute()
{
    canvas->clearSelection();
    StringList params;
    openDialog(params);
}

void TfrmCareRouteFormsEcom::acPropiedadesExecute()
{
    const diagram::Shape* entity = map().shape(canvas->selectedShape());
    if (!entity || entity->Id == patientId())
        return;
    const diagram::Connector* line = lineOf(entity->Id);
    StringList params{QStringLiteral("Nombre=") + entity->Text,
                      QStringLiteral("TipoRelacion=") + QString::number(line ? line->Width : 1),
                      QStringLiteral("Direccion=") + (line ? direccion(*line) : QStringLiteral("A")),
                      QStringLiteral("Operacion=1")};
    openDialog(params);
}

void TfrmCareRouteFormsEcom::NuevoObjetoFinish(StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    const QString nombre = AResults.values(QStringLiteral("Nombre"));
    const int tipo = AResults.values(QStringLiteral("TipoRelacion")).trimmed().toInt();
    const QString dir = AResults.values(QStringLiteral("Direccion"));
    diagram::Diagram d = map();
    int entity = 0;
    if (AResults.values(QStringLiteral("Operacion")).trimmed().toInt() == 0) {
        diagram::Shape s{.Id = nextShapeId(), .Kind = diagram::ShapeKind::Ellipse, .Rect = QRectF(60, 60, 100, 100)};
        s.Line = kBlue;
        s.LineWidth = 2;
        d.Shapes.push_back(s);
        diagram::Connector c{.Id = nextConnectorId(), .From = patientId(), .To = s.Id, .Color = kBlue};
        c.StartLink = 0;
        c.EndLink = 6;
        d.Connectors.push_back(c);
        entity = s.Id;
    } else {
        entity = canvas->selectedShape();
        if (!entity || entity == patientId())
            return;
    }
    for (diagram::Shape& s : d.Shapes)
        if (s.Id == entity)
            s.Text = nombre;
    for (diagram::Connector& c : d.Connectors)
        if (c.To == entity || c.From == entity) {
            applyRelation(c, tipo);
            applyDireccion(c, dir);
            break;
        }
    setMap(d);
}

void TfrmCareRouteFormsEcom::reanchorSelected()
{
    const int selected = canvas->selectedShape();
    const diagram::Shape* patient = map().shape(patientId());
    const diagram::Shape* entity = map().shape(selected);
    if (!patient || !entity || selected == patientId() || !lineOf(selected))
        return;
    // Each end faces the other entity, measured between the two centres.
    const QPointF p = patient->Rect.center();
    const QPointF e = entity->Rect.center();
    diagram::Diagram d = map();
    for (diagram::Connector& c : d.Connectors)
        if (c.To == selected || c.From == selected) {
            const bool patientFirst = c.From == patientId();
            const int atPatient = linkTowards(p, e);
            const int atEntity = linkTowards(e, p);
            c.StartLink = patientFirst ? atPatient : atEntity;
            c.EndLink = patientFirst ? atEntity : atPatient;
            break;
        }
    setMap(d);
}

// ---------------------------------------------------------------- dialog

TfrmCareRouteFormsNRec::TfrmCareRouteFormsNRec(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmCareRouteFormsNRec"));
    setCaption(QStringLiteral("Nueva Relación"));
    setFixedSize(380, 200);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);
    auto* page = new QGroupBox(QStringLiteral(" Nueva Relación "), this);
    auto* form = new QFormLayout(page);
    edNombre = new TextEdit(page, QStringLiteral("edNombre"));
    cbRelacion = new ImageComboBox(page, QStringLiteral("cbRelacion"));
    cbRelacion->Items().Add(QStringLiteral("Fuerte"), QStringLiteral("4"));
    cbRelacion->Items().Add(QStringLiteral("Débil"), QStringLiteral("1"));
    cbRelacion->Items().Add(QStringLiteral("Estresante"), QStringLiteral("5"));
    cbRelacion->setEditValue(QStringLiteral("1"));
    cbDireccion = new ImageComboBox(page, QStringLiteral("cbDireccion"));
    cbDireccion->Items().Add(QStringLiteral("Hacia el paciente"), QStringLiteral("P"));
    cbDireccion->Items().Add(QStringLiteral("Hacia el recurso"), QStringLiteral("R"));
    cbDireccion->Items().Add(QStringLiteral("Entre ambos"), QStringLiteral("A"));
    cbDireccion->setEditValue(QStringLiteral("A"));
    form->addRow(QStringLiteral("Nombre :"), edNombre);
    form->addRow(QStringLiteral("Tipo de Relación :"), cbRelacion);
    form->addRow(QStringLiteral("Dirección :"), cbDireccion);
    root->addWidget(page, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    btAceptar->setObjectName(QStringLiteral("btAceptar"));
    btCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btCancelar->setObjectName(QStringLiteral("btCancelar"));
    buttons->addWidget(btAceptar);
    buttons->addWidget(btCancelar);
    root->addLayout(buttons);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    connect(btCancelar, &QPushButton::clicked, this, [this] { Close(mrCancel); });
}

TfrmCareRouteFormsNRec::~TfrmCareRouteFormsNRec() = default;

void TfrmCareRouteFormsNRec::doCreateForm(StringList& AParams)
{
    FOperacion = AParams.values(QStringLiteral("Operacion")).trimmed().toInt();
    if (AParams.indexOfName(QStringLiteral("Nombre")) >= 0)
        edNombre->setText(AParams.values(QStringLiteral("Nombre")));
    if (AParams.indexOfName(QStringLiteral("TipoRelacion")) >= 0)
        cbRelacion->setEditValue(AParams.values(QStringLiteral("TipoRelacion")).trimmed());
    if (AParams.indexOfName(QStringLiteral("Direccion")) >= 0)
        cbDireccion->setEditValue(AParams.values(QStringLiteral("Direccion")).trimmed());
}

void TfrmCareRouteFormsNRec::btAceptarClick()
{
    if (edNombre->Text().trimmed().isEmpty())
        RaiseException(edNombre, QStringLiteral("No se ha especificado el Nombre del Objeto"));
    if (!cbRelacion->editValue().isValid())
        RaiseException(cbRelacion, QStringLiteral("No se ha especificado el tipo de Relación"));
    AddResultParam(QStringLiteral("Nombre"), edNombre->Text(), true);
    AddResultParam(QStringLiteral("TipoRelacion"), cbRelacion->editValue().toString());
    AddResultParam(QStringLiteral("Direccion"), cbDireccion->editValue().toString());
    AddResultParam(QStringLiteral("Operacion"), FOperacion);
    Close(mrOk);
}
