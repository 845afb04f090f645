/*
 * Works out from when to when an activity is open. CreateInstance picks the subclass for the row's
 * type and has it fill startDate and endDate, after which IsInAction only compares them with the
 * clock. DateText parses the row's texts, which the time limit reads as calendar dates and the
 * green hand as lengths of time.
 */
#include "activities/core/ActivityOpenDecider.h"

#include "activities/common/ActivityTools.h"
#include "activities/core/Activity.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "shell/prefs/PlayerPrefService.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

namespace {

// The five numbers of "year/month/day hours:minutes", which may be a date or a length of time.
class DateText {
public:
    // "2030/12/24 08:30" gives the date 2030, 12, 24 and the time 8, 30. A missing half or too few
    // numbers leaves a list short, which the size check turns into an error naming the activity
    // and the text.
    DateText(const std::string& text, int activityId)
        : place(Format("日期配置有误，请检查, activity {}, \"{}\"", activityId, text)) {
        const std::vector<std::string> halves = Split(Trim(text), ' ');
        if (halves.size() >= 2) {
            date = FirstNumbers(halves[0], '/', 3);
            time = FirstNumbers(halves[1], ':', 2);
        }
        if (date.size() < 3 || time.size() < 2)
            throw Error("{}: expected year/month/day hours:minutes", place);
    }

    DateTime AsDate() const {
        if (const auto made = DateTime::TryMake(date[0], date[1], date[2], time[0], time[1]))
            return *made;
        throw Error("{}: there is no such date", place);
    }

    // A length counts a year as 365 days and a month as 30, whatever the calendar says. "0/1/2
    // 3:00" is 32 days and 3 hours, or 46260 minutes.
    TimeSpan AsOffset() const {
        constexpr double MostDays = 9999 * 365.0;
        // Computed in double, since large numbers in the text could overflow an int before the
        // limit below is checked.
        const double days = date[0] * 365.0 + date[1] * 30.0 + date[2];
        const double minutes = (days * 24 + time[0]) * 60 + time[1];
        if (std::abs(minutes) > MostDays * 24 * 60)
            throw Error("{}: the time is too long", place);
        return TimeSpan::FromMinutes(minutes);
    }

private:
    // What follows them, such as seconds, is not looked at.
    std::vector<int> FirstNumbers(std::string_view text, char separator, std::size_t count) const {
        // The surplus pieces are cut off before parsing, so even unreadable text there causes no
        // error. In "08:30:xx" only 08 and 30 are parsed.
        std::vector<std::string> pieces = Split(text, separator);
        pieces.resize(std::min(pieces.size(), count));
        return ActivityTools::ParseNumbers(Join(pieces, "|"), '|', place);
    }

    std::string place;
    std::vector<int> date;
    std::vector<int> time;
};

// Always in range.
class LongTimeOpenDecider : public ActivityOpenDecider {
public:
    using ActivityOpenDecider::ActivityOpenDecider;
    ActivityType Type() const override { return ActivityType::LongTime; }

private:
    // A hundred years either way of the moment of creation, so no date in the row is read.
    void TransformDate() override {
        startDate = Clock::Now().AddYears(-100);
        endDate = Clock::Now().AddYears(100);
    }
};

// Counts from the first launch. That is recorded after the activities are built, so the very first run misses these.
class GreenHandOpenDecider : public ActivityOpenDecider {
public:
    using ActivityOpenDecider::ActivityOpenDecider;
    ActivityType Type() const override { return ActivityType::GreenHand; }

private:
    void TransformDate() override {
        const ActivityRow& row = Activity().Data();
        const DateTime firstLaunch(ActivityTools::Prefs().GetFirstLaunchDateTimeTicks());
        startDate = firstLaunch + DateText(row.open, row.ID).AsOffset();
        // The end counts from the start, not from the first launch. With open "0/0/1 0:00" and end
        // "0/0/7 0:00" the activity runs from one day after the first launch until eight days
        // after it.
        endDate = startDate + DateText(row.end, row.ID).AsOffset();
    }
};

class TimeLimitOpenDecider : public ActivityOpenDecider {
public:
    using ActivityOpenDecider::ActivityOpenDecider;
    ActivityType Type() const override { return ActivityType::TimeLimit; }

private:
    void TransformDate() override {
        const ActivityRow& row = Activity().Data();
        startDate = DateText(row.open, row.ID).AsDate();
        endDate = DateText(row.end, row.ID).AsDate();
    }
};

std::unique_ptr<ActivityOpenDecider> MakeDecider(const Activity& activity, ActivityType type) {
    switch (type) {
    case ActivityType::LongTime: return std::make_unique<LongTimeOpenDecider>(activity);
    case ActivityType::GreenHand: return std::make_unique<GreenHandOpenDecider>(activity);
    case ActivityType::TimeLimit: return std::make_unique<TimeLimitOpenDecider>(activity);
    }
    // The type comes from the table as a number, so it may match no enumerator and fall through
    // the switch.
    throw std::out_of_range(Format("activity {}: type {} is out of range", activity.ActivityId(), ToInt(type)));
}

} // namespace

std::unique_ptr<ActivityOpenDecider> ActivityOpenDecider::CreateInstance(const MatchGame::Activity& activity,
                                                                         ActivityType type) {
    auto decider = MakeDecider(activity, type);
    // TransformDate is virtual and needs the finished subclass; called from the base constructor,
    // it would not reach the override.
    decider->TransformDate();
    return decider;
}

// Only the dates are compared here. The row's weekdays and level play no part in this answer.
bool ActivityOpenDecider::IsInAction() const {
    const DateTime now = Clock::Now();
    return startDate <= now && now <= endDate;
}

} // namespace Tessel::Framework::MatchGame
