#pragma once
// A record's loading flag held through its opening (the calculators leave the values as
// they arrive); when the opening ends, however it ends, the flag drops and the occupation's
// look-up, made while the form opened, starts.
//
//   void doCreateForm(StringList& AParams) override
//   {
//       const OpeningGuard guard(FLoading, FFindCont);
//       CareEventForm::doCreateForm(AParams);
//   }
class TFindCont;

class OpeningGuard {
public:
    OpeningGuard(bool& loading, TFindCont* const& lookup);
    ~OpeningGuard();
    OpeningGuard(const OpeningGuard&) = delete;
    OpeningGuard& operator=(const OpeningGuard&) = delete;

private:
    bool& m_loading;
    TFindCont* const& m_lookup;
};
