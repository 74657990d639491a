// "Partograma": the partograph of a labour, read-only: the cervical dilatation readings
// of the delivery-room record one hour apart, the alert curve of the patient's case, a
// curve adjusted to the first reading it meets, the 4.5 cm base line and the foetal
// station of each reading on a reversed scale of its own, written with its position
// variety; the first reading with a membrane rupture is marked with it. Everything comes
// from one call at opening (getGraficaPrgmParam); nothing is handed back.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/morbidityforms/MorbidityFormsForms.h"
#include "health/morbidityforms/dmMorbidityFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/charts/ChartWidget.h"

#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace prgm {

constexpr double kBase = 4.5;   // cm: the base line, and where a first value of 5 or less is drawn
constexpr double kHoras = 15;   // the chart's last hour

// A date-time field's value in hours from the serial epoch (a time step of the server's
// rows: 01:30 is 1.5); 0 when null.
double hoursOf(TField* f)
{
    if (!f || f->IsNull())
        return 0;
    return naive::toSerial(f->AsDateTime()) * 24;
}

// The time-of-day part of hours, in hours.
double timeOfDay(double hours)
{
    const double h = std::fmod(hours, 24);
    return h < 0 ? h + 24 : h;
}

double number(TClientDataSet& ds, const char* name)
{
    TField* f = ds.FindField(QString::fromLatin1(name));
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

QString text(TClientDataSet& ds, const char* name)
{
    TField* f = ds.FindField(QString::fromLatin1(name));
    return f ? f->AsString().trimmed() : QString();
}

struct Reading {
    QPointF dilatacion;   // hour, cm
    double estacion = 0;
    QString variedad;
    QString ruptura;
};

class TfrmMorbidityFormsPrgm : public TfrmBase {
public:
    explicit TfrmMorbidityFormsPrgm(QObject* AOwner) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmMorbidityFormsPrgm"));
        setCaption(QStringLiteral("Partograma"));
        resize(1000, 700);
        auto* v = new QVBoxLayout(this);
        v->setContentsMargins(0, 0, 0, 0);
        chParogram = new ChartWidget(this, QStringLiteral("chParogram"));
        v->addWidget(chParogram);
    }

    ChartWidget* chParogram = nullptr;
    TdmMorbidityForms* dmLocal = nullptr;
    int FHistoriaId = 0;
    int FIngresoId = 0;
    int FNovedadId = 0;
    bool FRupturaMarcada = false;   // the membrane rupture has been marked

    void doCreateForm(StringList& AParams) override
    {
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay una sesión abierta."));
        dmLocal = new TdmMorbidityForms(this);
        dmLocal->setConexion(*dm);
        auto param = [&](const char* name) { return AParams.values(QString::fromLatin1(name)).trimmed().toInt(); };
        FHistoriaId = param("HistoriaId");
        FIngresoId = param("IngresoId");
        FNovedadId = param("NovedadId");
        FRupturaMarcada = false;
        {
            auto close = FormHelpers::ScopeExit([this] {
                if (dmLocal->svrCont)
                    dmLocal->svrCont->CloseConexion();
            });
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getGraficaPrgmParam"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
            call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
            call->AddParam(QStringLiteral("HistoriaId"), FHistoriaId);
            call->getDataSet(dmLocal->tbParmsgrf);
            call->getDataSet(dmLocal->tbNovedad, dmLocal->tbIngresoFld, QStringLiteral("Historia"), false, true);
            call->getDataSet(dmLocal->tbDilatacion, nullptr, QStringLiteral("Dilatacion"), false, true);
            call->getDataSet(dmLocal->tbParmsgrfI, nullptr, QStringLiteral("ParamsCurvaAj"), false, true);
            TClientDataSet* trabajo = dmLocal->tbTrabajo;
            trabajo->Close();
            call->getDataSet(trabajo, nullptr, QStringLiteral("FechaSys"), false, true);
            if (trabajo->Active() && !trabajo->IsEmpty())
                if (TField* f = trabajo->FindField(QStringLiteral("FechaSys")))
                    dmLocal->FFechaSys = f->AsDateTime();
        }
        for (TClientDataSet* ds : {dmLocal->tbParmsgrf, dmLocal->tbParmsgrfI})
            if (ds->Active() && ds->FindField(QStringLiteral("orden")))
                ds->SetIndexFieldNames(QStringLiteral("orden"));
        draw();
        setWindowState(windowState() | Qt::WindowMaximized);
    }

private:
    // The alert curve: the first point at 0:00 (at 4.5 cm when 5 or less), each other one
    // the sum of the steps after the first up to itself.
    std::vector<QPointF> alertCurve() const
    {
        std::vector<QPointF> points;
        TClientDataSet* ds = dmLocal->tbParmsgrf;
        if (!ds->Active())
            return points;
        double hora = 0;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            double dilatacion = number(*ds, "Dilatacion");
            if (points.empty()) {
                if (dilatacion <= 5)
                    dilatacion = kBase;
            } else {
                hora += hoursOf(ds->FindField(QStringLiteral("HoraDlt")));
            }
            points.emplace_back(hora, dilatacion);
        }
        return points;
    }

    // The readings in the order sent, one hour apart from 0:00 (the time of day: the 25th
    // is at 0:00 again); the first at 4.5 cm when 5 or less; an empty station is 0.
    std::vector<Reading> readings() const
    {
        std::vector<Reading> out;
        TClientDataSet* ds = dmLocal->tbDilatacion;
        if (!ds->Active())
            return out;
        double hora = 0;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            double dilatacion = number(*ds, "Dilatacion");
            if (out.empty()) {
                if (dilatacion <= 5)
                    dilatacion = kBase;
            } else {
                hora = timeOfDay(hora + 1);
            }
            out.push_back({.dilatacion = QPointF(hora, dilatacion), .estacion = number(*ds, "Estacion"),
                           .variedad = text(*ds, "VariedadPs"), .ruptura = text(*ds, "RupturaMemb")});
        }
        return out;
    }

    // The adjusted curve starts where both the alert curve and the readings reach its
    // first dilatation (the later of the two times); each next point one time-of-day step
    // after the previous. Empty when either never reaches it.
    std::vector<QPointF> adjustedCurve(const std::vector<QPointF>& alerta, const std::vector<Reading>& lecturas) const
    {
        std::vector<QPointF> points;
        TClientDataSet* ds = dmLocal->tbParmsgrfI;
        if (!ds->Active() || ds->IsEmpty())
            return points;
        ds->First();
        const double d = number(*ds, "Dilatacion");
        const auto a = std::find_if(alerta.begin(), alerta.end(), [d](const QPointF& p) { return p.y() == d; });
        const auto r =
            std::find_if(lecturas.begin(), lecturas.end(), [d](const Reading& l) { return l.dilatacion.y() == d; });
        if (a == alerta.end() || r == lecturas.end())
            return points;
        double hora = std::max(a->x(), r->dilatacion.x());
        for (; !ds->Eof(); ds->Next()) {
            if (!points.empty())
                hora += timeOfDay(hoursOf(ds->FindField(QStringLiteral("HoraDlt"))));
            points.emplace_back(hora, number(*ds, "Dilatacion"));
        }
        return points;
    }

    void draw()
    {
        ChartWidget& ch = *chParogram;
        ch.clear();
        ch.setTitle(QStringLiteral("Partograma"));
        ch.setSubtitle(QString());
        ch.setAxisX(QStringLiteral("Horas de Registros"), 0, kHoras);
        ch.setAxisStep(Qt::Horizontal, 1);
        ch.setAxisY(QStringLiteral("Dilatación Cervical(cm)"), -1, 11);
        ch.setAxisStep(Qt::Vertical, 1);
        ch.setSecondaryAxis(QStringLiteral("Estación"), -5, 5, 2, true);

        const std::vector<QPointF> alerta = alertCurve();
        const std::vector<Reading> lecturas = readings();
        ch.addLine(QStringLiteral("Curva Alerta"), alerta, QColor(Qt::red));
        ch.addLine(QStringLiteral("Curva Ajustada"), adjustedCurve(alerta, lecturas), QColor(255, 128, 0));
        ch.addLine(QStringLiteral("Linea Base"), {{0, kBase}, {kHoras, kBase}}, QColor(Qt::darkGray), 1, Qt::DashLine);
        std::vector<QPointF> dilatacion;
        std::vector<QPointF> estaciones;
        QStringList variedades;
        for (const Reading& l : lecturas) {
            dilatacion.push_back(l.dilatacion);
            estaciones.emplace_back(l.dilatacion.x(), l.estacion);
            variedades << l.variedad;
        }
        const int curva = ch.addLine(QStringLiteral("Curva Dilatación"), dilatacion, QColor(Qt::blue));
        ch.setPointsVisible(curva, true);
        ch.addSecondaryPoints(QStringLiteral("Estaciones"), estaciones, QColor(Qt::darkGreen), variedades);
        // The first reading with a membrane rupture carries its mark.
        for (const Reading& l : lecturas)
            if (!FRupturaMarcada && !l.ruptura.isEmpty()) {
                ch.addLabel(l.ruptura, l.dilatacion, QColor(Qt::blue), 18);
                FRupturaMarcada = true;
            }
    }
};

} // namespace prgm

TfrmBase* newTfrmMorbidityFormsPrgm(QObject* AOwner)
{
    return new prgm::TfrmMorbidityFormsPrgm(AOwner);
}
