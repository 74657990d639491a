#include "health/patientadmission/ExitSections.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QStackedWidget>

namespace ExitSections {

namespace {

Label* caption(QWidget* parent, const QString& text, const char* name)
{
    return new Label(text, parent, QString::fromLatin1(name));
}

LookupComboBox* diagnosis(QWidget* parent, const char* name)
{
    auto* combo = new LookupComboBox(parent, QString::fromLatin1(name));
    combo->Properties().CharCase = TEditCharCase::ecUpperCase;
    combo->setTag(2);
    return combo;
}

Label* nameLabel(QWidget* parent, const char* name)
{
    auto* label = new Label(QString(), parent, QString::fromLatin1(name));
    label->setTag(2);
    label->setWordWrap(true);
    return label;
}

} // namespace

Diagnoses addDiagnoses(QWidget* p, QGridLayout* g, bool ACauseFirst)
{
    Diagnoses d;
    d.DiagnosticoSal = diagnosis(p, "DiagnosticoSal");
    d.NomDiagnosticoSal = nameLabel(p, "NomDiagnosticoSal");
    d.DiagnosticoSal1 = diagnosis(p, "DiagnosticoSal1");
    d.DiagnosticoSal2 = diagnosis(p, "DiagnosticoSal2");
    d.DiagnosticoSal3 = diagnosis(p, "DiagnosticoSal3");
    d.NomDiagnosticoSal1 = nameLabel(p, "NomDiagnosticoSal1");
    d.NomDiagnosticoSal2 = nameLabel(p, "NomDiagnosticoSal2");
    d.NomDiagnosticoSal3 = nameLabel(p, "NomDiagnosticoSal3");
    d.TipoDiagnosticoSal = new ImageComboBox(p, QStringLiteral("TipoDiagnosticoSal"));
    d.TipoDiagnosticoSal->Items().Add(QStringLiteral("Impresión Diagnóstica"), QStringLiteral("1"));
    d.TipoDiagnosticoSal->Items().Add(QStringLiteral("Confirmado Nuevo"), QStringLiteral("2"));
    d.TipoDiagnosticoSal->Items().Add(QStringLiteral("Confirmado Repetido"), QStringLiteral("3"));
    d.FinalidadConsulta = new ImageComboBox(p, QStringLiteral("FinalidadConsulta"));
    d.CausaExtConsulta = new ImageComboBox(p, QStringLiteral("CausaExtConsulta"));
    d.FechaSalida = new DateEdit(p, QStringLiteral("FechaSalida"));
    d.FechaSalidaHora = new TimeEdit(p, QStringLiteral("FechaSalidaHora"));
    for (DataEditor* e : std::initializer_list<DataEditor*>{d.TipoDiagnosticoSal, d.FinalidadConsulta, d.CausaExtConsulta})
        e->setTag(2);
    d.FechaSalida->setTag(1);
    d.FechaSalidaHora->setTag(1);

    int row = 0;
    auto line = [&](const QString& text, const char* name, QWidget* editor, QWidget* extra = nullptr) {
        g->addWidget(caption(p, text, name), row, 0);
        g->addWidget(editor, row, 1);
        if (extra)
            g->addWidget(extra, row, 2);
        ++row;
    };
    line(QStringLiteral("Diagnóstico Principal * :"), "lbDiagnosticoSal", d.DiagnosticoSal, d.NomDiagnosticoSal);
    line(QStringLiteral("Diagnóstico Relacionado 1 :"), "lbDiagnosticoSal1", d.DiagnosticoSal1, d.NomDiagnosticoSal1);
    line(QStringLiteral("Diagnóstico Relacionado 2 :"), "lbDiagnosticoSal2", d.DiagnosticoSal2, d.NomDiagnosticoSal2);
    line(QStringLiteral("Diagnóstico Relacionado 3 :"), "lbDiagnosticoSal3", d.DiagnosticoSal3, d.NomDiagnosticoSal3);
    line(QStringLiteral("Tipo Diagnóstico Principal * :"), "lbTipoDiagnosticoSal", d.TipoDiagnosticoSal);
    auto finalidad = [&] { line(QStringLiteral("Finalidad de la Consulta * :"), "lbFinalidadConsulta", d.FinalidadConsulta); };
    auto causa = [&] { line(QStringLiteral("Causa Externa Consulta * :"), "lbCausaExtConsulta", d.CausaExtConsulta); };
    if (ACauseFirst) {
        causa();
        finalidad();
    } else {
        finalidad();
        causa();
    }
    auto* fecha = new QWidget(p);
    auto* fechaRow = new QHBoxLayout(fecha);
    fechaRow->setContentsMargins(0, 0, 0, 0);
    fechaRow->addWidget(d.FechaSalida);
    fechaRow->addWidget(d.FechaSalidaHora);
    fechaRow->addStretch(1);
    line(QStringLiteral("Fecha de Salida :"), "lbFechaSalida", fecha);
    g->setColumnStretch(2, 1);
    return d;
}

Condition addCondition(QWidget* p, const QList<std::pair<QString, QString>>& ADestinos)
{
    Condition c;
    c.gbCondicion = new QGroupBox(QStringLiteral("Condición de Salida"), p);
    c.gbCondicion->setObjectName(QStringLiteral("gbCondicion"));
    QGroupBox* group = c.gbCondicion;
    c.grid = new QGridLayout(group);
    c.DestinoSalida = new ImageComboBox(group, QStringLiteral("DestinoSalida"));
    for (const auto& [text, value] : ADestinos)
        c.DestinoSalida->Items().Add(text, value);
    c.CondicionSalida = new ImageComboBox(group, QStringLiteral("CondicionSalida"));
    c.CondicionSalida->Items().Add(QStringLiteral("Vivo (a)"), QStringLiteral("1"));
    c.CondicionSalida->Items().Add(QStringLiteral("Paciente Fallecido"), QStringLiteral("2"));
    c.DestinoSalida->setTag(2);
    c.CondicionSalida->setTag(2);
    c.grid->addWidget(caption(group, QStringLiteral("Destino del Paciente * :"), "lbDestinoSalida"), 0, 0);
    c.grid->addWidget(c.DestinoSalida, 0, 1);
    c.grid->addWidget(caption(group, QStringLiteral("Condición Salida * :"), "lbCondicionSalida"), 1, 0);
    c.grid->addWidget(c.CondicionSalida, 1, 1);

    c.nbCondicion = new QStackedWidget(group);
    c.nbCondicion->setObjectName(QStringLiteral("nbCondicion"));
    auto* vacio = new QWidget(c.nbCondicion);
    vacio->setObjectName(QStringLiteral("tsVacio"));
    auto* vivo = new QWidget(c.nbCondicion);
    vivo->setObjectName(QStringLiteral("tsVivo"));
    auto* vivoRow = new QHBoxLayout(vivo);
    c.SalidaDiscapacitado = new CheckBox(QStringLiteral("Discapacitado"), vivo, QStringLiteral("SalidaDiscapacitado"));
    c.SalidaFugado = new CheckBox(QStringLiteral("Fugado"), vivo, QStringLiteral("SalidaFugado"));
    for (CheckBox* box : {c.SalidaDiscapacitado, c.SalidaFugado}) {
        box->ValueChecked = QStringLiteral("SI");
        box->ValueUnchecked = QStringLiteral("NO");
        box->setChecked(false);
        box->setTag(2);
        vivoRow->addWidget(box);
    }
    vivoRow->addStretch(1);
    auto* fallecido = new QWidget(c.nbCondicion);
    fallecido->setObjectName(QStringLiteral("tsFallecido"));
    auto* f = new QGridLayout(fallecido);
    c.CausaMuerte = diagnosis(fallecido, "CausaMuerte");
    c.NomCausaMuerte = nameLabel(fallecido, "NomCausaMuerte");
    c.CertificadoDef = new TextEdit(fallecido, QStringLiteral("CertificadoDef"));
    c.CertificadoDef->setCharCase(TEditCharCase::ecUpperCase);
    c.CertificadoDef->setTag(2);
    c.FechaDefuncion = new DateEdit(fallecido, QStringLiteral("FechaDefuncion"));
    c.FechaDefuncionHora = new TimeEdit(fallecido, QStringLiteral("FechaDefuncionHora"));
    c.FechaDefuncion->setTag(2);
    c.FechaDefuncionHora->setTag(2);
    f->addWidget(caption(fallecido, QStringLiteral("Causa de la Muerte :"), "lbCausaMuerte"), 0, 0);
    f->addWidget(c.CausaMuerte, 0, 1);
    f->addWidget(c.NomCausaMuerte, 0, 2);
    f->addWidget(caption(fallecido, QStringLiteral("Certificado Defunción :"), "lbCertificadoDef"), 1, 0);
    f->addWidget(c.CertificadoDef, 1, 1);
    f->addWidget(caption(fallecido, QStringLiteral("Fecha de Defunción :"), "lbFechaDefuncion"), 2, 0);
    f->addWidget(c.FechaDefuncion, 2, 1);
    f->addWidget(c.FechaDefuncionHora, 2, 2);
    f->setColumnStretch(2, 1);
    c.nbCondicion->addWidget(vacio);
    c.nbCondicion->addWidget(vivo);
    c.nbCondicion->addWidget(fallecido);
    c.nbCondicion->setCurrentIndex(0);
    c.grid->addWidget(c.nbCondicion, 2, 0, 1, 2);
    return c;
}

void showCondition(const Condition& c)
{
    const int page = c.CondicionSalida->editValue().toInt();
    c.nbCondicion->setCurrentIndex(page == 1 || page == 2 ? page : 0);
}

bool deceased(const Condition& c)
{
    return c.CondicionSalida->editValue().toString() == QLatin1String("2");
}

void clearDeath(const Condition& c)
{
    for (DataEditor* e :
        std::initializer_list<DataEditor*>{c.CausaMuerte, c.CertificadoDef, c.FechaDefuncion, c.FechaDefuncionHora})
        e->setEditValue(QVariant());
    c.NomCausaMuerte->setText(QString());
}

QDateTime joined(DateEdit* ADate, TimeEdit* ATime)
{
    const QDate day = ADate->isNull() ? naive::epochOfSerials() : ADate->Date().date();
    return naive::dateTime(day, ATime->Time().isValid() ? ATime->Time() : QTime(0, 0));
}

void checkDeath(const Condition& c, const QDateTime& AEarliest, const QDateTime& AServerTime)
{
    const QDateTime defuncion = joined(c.FechaDefuncion, c.FechaDefuncionHora);
    VerificarRequerido(c.FechaDefuncion, QStringLiteral("No se ha especificado la fecha de Defunción"));
    if (AEarliest.isValid() && defuncion < AEarliest)
        RaiseException(c.FechaDefuncion, QStringLiteral("La fecha de defunción esta fuera del rango permitido"));
    if (AServerTime.isValid() && defuncion > AServerTime.addSecs(12 * 3600))
        RaiseException(c.FechaDefuncion, QStringLiteral("La fecha de defunción no puede ser superior a la fecha actual"));
    VerificarRequerido(c.CausaMuerte, QStringLiteral("No se ha especificado la Causa de la Muerte"));
}

} // namespace ExitSections
