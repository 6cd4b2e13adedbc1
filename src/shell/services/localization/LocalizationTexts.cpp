// The names and fixed texts of LocalizationService; the formatters are in LocalizationService.cpp.
// Texts stand exactly as the game shows them, spelling and apostrophes included: some use the
// typographic apostrophe ’ and some the straight one '.
#include <array>
#include <span>

#include "economy/staff/AreaTypeExtensions.h"
#include "platform/core/Errors.h"
#include "platform/text/Format.h"
#include "presentation/ui_kit/InLineSprite.h"
#include "shell/services/localization/ColorTagParser.h"
#include "shell/services/localization/LocalizationService.h"
#include "shell/services/localization/WebLinks.h"

namespace corvalla::shell::services::localization {

namespace {

namespace text = platform::text;
using presentation::ui_kit::InLineSprite;
using world::AreaType;

// Values of the build.
constexpr std::string_view SupportEmail = "support@corvalla.example.com";
// Forms the store address in GooglePlayStoreUrl, so it has to be the package name under which the
// game is listed there.
constexpr std::string_view ApplicationIdentifier = "com.corvalla.game";

// Component names by component id (index 0 is id 1).
constexpr std::array<std::string_view, 8> DiningComponents = {
    "Table", "Seat", "Seat", "Plates", "Condiments", "Drinks", "Decoration", "Drink Cooler"};
// Ids 1 and 2 share a name. A name therefore does not identify a component; only the area and the
// id together do.
constexpr std::array<std::string_view, 4> CleaningComponents = {"Vacuum", "Vacuum", "Trolley", "Products"};
// The size is written out: a ninth name would not compile, but a missing one would leave an empty
// name at the end, which ComponentName would return as it is.
constexpr std::array<std::string_view, 8> KitchenComponents = {
    "Ovens", "Chopping Station", "Refrigerator", "Refrigerator", "Cupboards",
    "Sink",  "Ventilation",      "Herb Garden"};
// The position is the id, so "TV" is 7 and "Jukebox" is 8. A name inserted in the middle would
// rename the components behind it; new ones belong at the end.
constexpr std::array<std::string_view, 8> LobbyComponents = {"Desk",  "Computer",   "Computer", "Phone",
                                                             "Phone", "Decoration", "TV",       "Jukebox"};
// Id 1 is the big generator, ids 2 to 4 the small ones, which the player cannot tell apart by
// name.
constexpr std::array<std::string_view, 4> PowerComponents = {"Big Generator", "Small Generator",
                                                             "Small Generator", "Small Generator"};
// The longest list, with ids up to 9. An id valid here may have no name elsewhere: 9 is "Hand
// Dryer" here but "Component: 9" in the kitchen.
constexpr std::array<std::string_view, 9> BathroomComponents = {
    "Stalls", "Stalls", "Sink", "Sink", "Sink", "Hand Towels", "Ventilation", "Decoration", "Hand Dryer"};

// The components an area names; Parking and Office name none.
std::span<const std::string_view> ComponentsOf(AreaType area) {
    // The spans point into the constant arrays above, which live as long as the program, so
    // callers may keep them.
    switch (area) {
        case AreaType::Dining:
            return DiningComponents;
        case AreaType::Cleaning:
            return CleaningComponents;
        case AreaType::Kitchen:
            return KitchenComponents;
        case AreaType::Lobby:
            return LobbyComponents;
        case AreaType::Power:
            return PowerComponents;
        case AreaType::Bathroom:
            return BathroomComponents;
        default:
            // An empty span, not an error: no id fits into it, so ComponentName falls back to its
            // generic text.
            return {};
    }
}

// The start-game tutorial's lines by id, with their colour markers.
constexpr std::array<std::string_view, 23> StartGameTutorialLines = {
    "Are you ready to build a global empire of successful restaurants?",
    "Let’s start with a diner and make the best burgers in town!",
    "Look, our first guests are here!",
    "Excellent! They're in for a treat!",
    "Let’s %HIL%hire%C% a %HIL%chef%C% for the %HIL%kitchen%C%, fast!\nHere's some %CSH%cash%C% to cover it!",
    "%HIL%Available chefs%C% will %HIL%start cooking%C% as soon as a %HIL%guest sits down%C%.",
    "Don’t forget! Chefs and all other staff need to be paid.",
    "%HIL%Salaries%C% are %HIL%paid automatically%C% when each staff member’s %HIL%shift ends%C%.",
    "If you %ATN%can’t pay%C% their %ATN%salaries%C%, %ATN%they’ll quit%C% - that’s bad for business!",
    "Let’s %HIL%upgrade%C% the dining %HIL%seat%C% while we wait for the food.",
    "Great! Guests at %HIL%upgraded tables%C% will %HIL%pay more%C%!",
    "Here comes the %HIL%waiter%C% with our %HIL%food!%C%",
    "After eating, an %HIL%available waiter will return%C% so the %HIL%guest can pay%C%.",
    "Let’s %HIL%build%C% a %HIL%restroom%C% for our guests.",
    "To %HIL%expand%C% your restaurant with %HIL%new areas%C% or %HIL%tables%C%, just %HIL%tap%C% on the "
    "%HIL%office%C%!",
    "%HIL%Guests%C% will %HIL%pay more%C% for a good restroom. Let’s %HIL%upgrade%C% it!",
    "",  // 16: the attention icon and its line, see StartGameTutorialText
    "Don’t worry, we can %HIL%unlock more power%C% in the %HIL%Generator Room%C%!",
    "Awesome, now you've got it!",
    "Use the %HIL%cash%C% you earn to %HIL%upgrade%C% your restaurant, %HIL%unlock tables%C%, and %HIL%pay "
    "staff%C%.",
    "Some upgrades %HIL%require power%C%, which can be %HIL%increased%C% by upgrading our "
    "%HIL%generators%C%.",
    "The more we %HIL%unlock%C% and %HIL%upgrade%C% in the restaurant, the %HIL%more cash%C% we will earn!",
    "Now let’s cook some tasty burgers and earn some sweet cash!",
};
// Must equal the index of the empty entry in StartGameTutorialLines. If a line is added before
// that entry, this number has to move with it; otherwise the empty line is shown and another line
// is replaced by the power warning.
constexpr int NotEnoughPowerLine = 16;
// The leading blank separates the text from the icon that StartGameTutorialText puts in front.
constexpr std::string_view NotEnoughPowerLineText = " Uh oh, we don’t have enough power for this upgrade...";

}  // namespace

// ---- Names and descriptions ----

std::string LocalizationService::AreaName(AreaType areaType) {
    // There is no default, so a compiler that checks enum switches can report an area added
    // without a name. NotificationText takes its area names from here too.
    switch (areaType) {
        case AreaType::Dining:
            return "Dining Area";
        case AreaType::Cleaning:
            return "Cleaning Area";
        case AreaType::Kitchen:
            return "Kitchen";
        case AreaType::Parking:
            return "Parking";
        case AreaType::Lobby:
            return "Lobby";
        case AreaType::Power:
            // The shown name differs from the enumerator, as it does for Bathroom, which reads
            // "Restroom". The tutorial lines use the same wording, so a rename has to cover them
            // as well.
            return "Generator Room";
        case AreaType::Office:
            return "Office";
        case AreaType::Bathroom:
            return "Restroom";
        case AreaType::MilkshakeBar:
            return "Milkshake Bar";
    }
    // This one error names no parameter and carries no value.
    throw platform::core::ArgumentOutOfRangeError("",
                                                  "Specified argument was out of the range of valid values.");
}

std::string LocalizationService::StaffName(StaffType staffType) {
    // The names are singular; FiredStaffByArea puts the count behind them instead of forming a
    // plural.
    switch (staffType) {
        case StaffType::Waiter:
            return "Waiter";
        case StaffType::Cleaner:
            return "Cleaner";
        case StaffType::Chef:
            return "Chef";
        case StaffType::Host:
            return "Host";
    }
    // Reached only by a value without a case above; the number goes into the error because such a
    // value has no name to show.
    throw platform::core::ArgumentOutOfRangeWithValue("staffType", static_cast<int>(staffType));
}

std::string LocalizationService::DiningTableName(TableType type) {
    // Each table size needs an entry here and in TableFlavourText; a size missing from one of them
    // throws there.
    switch (type) {
        case TableType::Small:
            return "Small Table";
        case TableType::Big:
            return "Big Table";
    }
    throw platform::core::ArgumentOutOfRangeWithValue("type", static_cast<int>(type));
}

std::string LocalizationService::TableFlavourText(TableType tableType) {
    switch (tableType) {
        case TableType::Small:
            return "A nice spot to enjoy a meal.";
        case TableType::Big:
            return "A larger table for larger spenders.";
    }
    throw platform::core::ArgumentOutOfRangeWithValue("tableType", static_cast<int>(tableType));
}

std::string LocalizationService::AreaFlavourText(AreaType areaType) {
    // Fewer areas than in AreaName: Dining and Office have a name but no flavour text, so asking
    // for theirs throws.
    switch (areaType) {
        case AreaType::Cleaning:
            // Adjacent literals are joined without anything between them, so the blank at the end
            // of each piece is what separates the words.
            return "This is where our cleaners keep their supplies. It's also a good spot for a rest when "
                   "their "
                   "shift is over.";
        case AreaType::Kitchen:
            return "This is where the magic happens, upgrade to improve the quality of your food.";
        case AreaType::Parking:
            return "Customers can park their cars here while they eat, and you make money!";
        case AreaType::Lobby:
            return "Where customers arrive and wait to be seated.";
        case AreaType::Power:
            return "This is where the building gets its power supply. Upgrading this room allows you to "
                   "improve "
                   "the restaurant further.";
        case AreaType::Bathroom:
            return "Can't run a restaurant without them, and your customers appreciate good facilities.";
        case AreaType::MilkshakeBar:
            return "There's nothing like a hearty milkshake to follow up a burger!";
        default:
            throw platform::core::ArgumentOutOfRangeWithValue("areaType", static_cast<int>(areaType));
    }
}

// Builds one sentence from a fixed start, the given name and an ending chosen by area: Kitchen
// with "Ovens" gives "Upgrade the Ovens to increase the value of food." The name is inserted as
// passed and not checked against the area's components.
std::string LocalizationService::AreaComponentDescription(AreaType areaType, std::string_view componentName) {
    // Each ending starts with its own blank and closes the sentence. The view refers to string
    // literals, so it stays valid after the switch.
    std::string_view suffix;
    switch (areaType) {
        case AreaType::Dining:
            suffix = " to increase cash earned at this table.";
            break;
        case AreaType::Cleaning:
            suffix = " so the cleaners can work faster.";
            break;
        case AreaType::Kitchen:
            suffix = " to increase the value of food.";
            break;
        case AreaType::Lobby:
            suffix = " so the hosts can work faster in the lobby.";
            break;
        case AreaType::Power:
            suffix = " to increase your restaurants total power capacity.";
            break;
        case AreaType::Bathroom:
            suffix = " to increase cash earned by the toilets.";
            break;
        default:
            // Thrown before any text is built, so no sentence without an ending can come back.
            throw platform::core::ArgumentOutOfRangeWithValue("areaType", static_cast<int>(areaType));
    }
    std::string result = "Upgrade the ";
    result.append(componentName).append(suffix);
    return result;
}

// The two arguments fail differently: an area outside the range throws, while an unknown id within
// an accepted area still gives a text.
std::string LocalizationService::ComponentName(AreaType areaId, int componentId) {
    const int area = static_cast<int>(areaId);
    // The test compares enumerator values, so it depends on their order: Dining is the lower bound
    // and Bathroom the upper. Parking and Office throw nothing if they lie between them; their
    // empty list leads to the generic text. Reordering the enum would change which areas are
    // accepted.
    if (area < static_cast<int>(AreaType::Dining) || area > static_cast<int>(AreaType::Bathroom)) {
        throw platform::core::ArgumentOutOfRangeWithValue("areaId", area);
    }
    const auto names = ComponentsOf(areaId);
    // Ids start at 1. The lower test is needed for 0, which would pass the size test and then
    // index before the first name. In Dining, id 8 takes index 7, "Drink Cooler", and id 9 gives
    // "Component: 9".
    if (componentId >= 1 && static_cast<std::size_t>(componentId) <= names.size()) {
        return std::string(names[static_cast<std::size_t>(componentId - 1)]);
    }
    return text::Format("Component: {0}", componentId);
}

// ---- Fixed labels and messages ----

std::string LocalizationService::MaxLevel() {
    return "Max Level";
}

std::string LocalizationService::Unlock() {
    return "Unlock";
}

std::string LocalizationService::Build() {
    return "Build";
}

std::string LocalizationService::ComingSoon() {
    return "Coming soon";
}

std::string LocalizationService::BuildPanelTitle() {
    // The same word as Build() but a text of its own: changing the button's label leaves the title
    // as it is, and the other way round.
    return "Build";
}

std::string LocalizationService::UpgradesTabTitle() {
    return "Upgrades";
}

std::string LocalizationService::StaffTabTitle() {
    return "Staff";
}

std::string LocalizationService::Hire() {
    return "Hire";
}

std::string LocalizationService::Fire() {
    return "Fire";
}

std::string LocalizationService::SkipToMorning() {
    return "Skip to Morning";
}

std::string LocalizationService::SkipToMorningPrompt() {
    return "Finished upgrading and want to start a new day right now? Watch this video to wake up the sun!";
}

std::string LocalizationService::SkipToMorningHeadline() {
    return "Instant Sunrise!";
}

std::string LocalizationService::HelloAgain() {
    return "Hello again!";
}

std::string LocalizationService::WhileYouWereAway() {
    return "Since you were gone:";
}

std::string LocalizationService::LetsGo() {
    return "Let's go!";
}

std::string LocalizationService::AllSalariesPayed() {
    return "All staff members were payed correctly while you were gone.";
}

std::string LocalizationService::NotAllSalariesPayed() {
    // Ends in a colon because a list is to follow; the names are not part of this text.
    return "Not all salaries could be paid.\nThe following staff members have left:";
}

std::string LocalizationService::FiredStaffNotification() {
    // Each sentence is wrapped on its own, with the line break between the two wrappers, so the
    // text breaks there and not inside a sentence.
    return WrapNoBreak("You were unable to pay some salaries.") + "\n" +
           WrapNoBreak("The affected staff have to quit:");
}

std::string LocalizationService::FiredStaffByArea(AreaType areaType, int amount) {
    // The area stands for the staff working in it, so the line names the job and not the area: two
    // chefs read "Chef x2". The amount is printed unchecked, and the line is kept from wrapping
    // like those of FiredStaffNotification.
    const auto staffType = economy::staff::AreaTypeExtensions::ToStaffType(areaType);
    return WrapNoBreak(text::Format("{0} x{1}", StaffName(staffType), amount));
}

std::string LocalizationService::SettingsPanelTitle() {
    return "Settings";
}

std::string LocalizationService::SoundSetting() {
    return "Sound";
}

std::string LocalizationService::PrivacyPolicy() {
    return "Privacy Policy";
}

std::string LocalizationService::TermsAndConditions() {
    return "Terms and Conditions";
}

std::string LocalizationService::Imprint() {
    return "Imprint";
}

std::string LocalizationService::RateUsPanelTitle() {
    return "Rate Corvalla";
}

std::string LocalizationService::RateUsQuestion() {
    return "Do you like running your restaurant? Would you rate us in the store?";
}

std::string LocalizationService::FeedbackPanelTitle() {
    return "Feedback";
}

std::string LocalizationService::FeedbackQuestion() {
    return "Sorry to hear that! Would you tell us what we can do better?";
}

std::string LocalizationService::Yes() {
    return "Yes";
}

std::string LocalizationService::No() {
    return "No";
}

std::string LocalizationService::On() {
    return "ON";
}

std::string LocalizationService::Off() {
    return "OFF";
}

std::string LocalizationService::NoThanks() {
    return "No, thanks";
}

std::string LocalizationService::Unavailable() {
    return "Unavailable";
}

std::string LocalizationService::NotEnoughPower() {
    return "Not enough power!";
}

std::string LocalizationService::NotEnoughCash() {
    return "Not enough cash!";
}

std::string LocalizationService::AlreadyMaxLevel() {
    return "Already max level!";
}

// ---- Tutorial dialogue ----

std::string LocalizationService::TutorialDialogText(TutorialType tutorialType, int dialogTextId) {
    // The start-game tutorial is the one type with dialogue here. Another tutorial needs its own
    // branch before the throw, with its own range of ids.
    if (tutorialType == TutorialType::StartGameTutorial) {
        return StartGameTutorialText(dialogTextId);
    }
    throw platform::core::ArgumentOutOfRangeWithValue("tutorialType", static_cast<int>(tutorialType));
}

std::string LocalizationService::StartGameTutorialText(int dialogTextId) {
    // Valid ids are 0 to 22, unlike component ids, which start at 1. The check has to come before
    // the lookup because the array's [] does not test its index.
    if (dialogTextId < 0 || static_cast<std::size_t>(dialogTextId) >= StartGameTutorialLines.size()) {
        throw platform::core::ArgumentOutOfRangeWithValue("dialogTextId", dialogTextId,
                                 text::Format("No DialogText found for {0}", dialogTextId));
    }
    // This line begins with an icon, so it is put together here and its table entry stays empty.
    // The empty entry keeps the ids of the lines after it, 17 to 22, in place.
    if (dialogTextId == NotEnoughPowerLine) {
        std::string line(InLineSprite::AttentionRound);
        line.append(NotEnoughPowerLineText);
        // The line has no colour markers at present, but it takes the same path as the others, so
        // markers added to it would be turned into tags.
        return ColorTagParser::ColorizeFromTags(line);
    }
    // The table keeps the markers, and the tags are made anew at each call; the result is a string
    // of its own.
    return ColorTagParser::ColorizeFromTags(StartGameTutorialLines[static_cast<std::size_t>(dialogTextId)]);
}

// ---- Texts with values of the build ----

std::string LocalizationService::GdprPanelContent() {
    // Both addresses come from WebLinks, and LinkTag makes the words tappable. The link words are
    // written out here, so changing the labels PrivacyPolicy() or TermsAndConditions() does not
    // change this sentence.
    return "By choosing Accept, you agree to our " + LinkTag("Privacy Policy", WebLinks::PrivacyPolicy) +
           " and " + LinkTag("Terms of Use", WebLinks::TermsAndConditions);
}

std::string LocalizationService::SupportEmailAddress() {
    return std::string(SupportEmail);
}

std::string LocalizationService::SupportEmailSubject() {
    // Equal to FeedbackPanelTitle() but independent of it, so a new panel title does not alter the
    // subject of the mails.
    return "Feedback";
}

std::string LocalizationService::SupportEmailStub() {
    // The closing line break lets the player's own words start on a new line.
    return "What do you think about Corvalla? Please send us your feedback.\n";
}

std::string LocalizationService::GooglePlayStoreUrl() {
    // The market scheme is opened by the store app on Android, not by a web page, and the id names
    // the application whose entry is shown.
    std::string url = "market://details?id=";
    url.append(ApplicationIdentifier);
    return url;
}

}  // namespace corvalla::shell::services::localization
