#include "health/clinicalrecordviewer/HistoryOutline.h"

#include "platform/data/ClientDataSet.h"

#include <algorithm>
#include <cmath>

namespace {

QString text(TClientDataSet& ds, const char* name)
{
    TField* f = ds.FindField(QString::fromLatin1(name));
    return f ? f->AsString() : QString();
}

QString date(TClientDataSet& ds)
{
    TField* f = ds.FindField(QStringLiteral("FechaAtn"));
    return f && !f->IsNull() ? f->AsDateTime().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

void addControls(HistoryNode& AConsulta, TClientDataSet& AControl, const QString& AProgPyPId, const QString& AConsultaId)
{
    if (!AControl.Active() || AControl.IsEmpty())
        return;
    const auto matches = [&] {
        return text(AControl, "ProgPyPId") == AProgPyPId && text(AControl, "ConsultaId") == AConsultaId;
    };
    AControl.First();
    while (!AControl.Eof() && !matches())
        AControl.Next();
    while (!AControl.Eof() && matches()) {
        AConsulta.children.push_back(
            {.kind = HistoryNode::Control, .row = AControl.RecNo(), .caption = text(AControl, "NombreProd"), .date = date(AControl)});
        AControl.Next();
    }
}

} // namespace

std::vector<HistoryNode> buildHistoryOutline(TClientDataSet& AHistoria, TClientDataSet& AControl)
{
    std::vector<HistoryNode> outline;
    if (!AHistoria.Active())
        return outline;
    AHistoria.First();
    while (!AHistoria.Eof()) {
        const QString codigo = text(AHistoria, "CodigoPyP");
        HistoryNode programa{.kind = HistoryNode::Programme, .row = AHistoria.RecNo(), .caption = text(AHistoria, "NombrePyP")};
        while (!AHistoria.Eof() && text(AHistoria, "CodigoPyP") == codigo) {
            HistoryNode consulta{.kind = HistoryNode::Consultation, .row = AHistoria.RecNo(),
                                 .caption = text(AHistoria, "NombreProd"), .date = date(AHistoria)};
            const int recNo = AHistoria.RecNo();
            addControls(consulta, AControl, text(AHistoria, "ProgPyPId"), text(AHistoria, "ConsultaId"));
            AHistoria.SetRecNo(recNo);
            programa.children.push_back(std::move(consulta));
            AHistoria.Next();
        }
        outline.push_back(std::move(programa));
        outline.push_back(HistoryNode{});
    }
    return outline;
}

int historyPanelWidth(int AClientWidth)
{
    return std::clamp(int(std::nearbyint(AClientWidth * 0.25)), 220, 350);
}
