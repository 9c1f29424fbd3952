/*
 * Finds the program's texts by number, in constant tables that are searched row by row. The way in
 * is findString: it tries the single texts first, then the names and descriptions of properties,
 * then the titles and texts of alerts, and gives the first match. A property or an alert has one
 * row with one number, to which findInPairs adds either of two first ids, so both of its texts
 * stay side by side. Lookups change no state, so they may come in any order and from several
 * threads.
 */
#include "modules/resources/strings.h"

#include "host/companions/string_id.h"

namespace {

using enum StringId;

// A row for a text that is found by its own id alone. Texts that come in twos go into a TextPair
// instead, where one number finds both.
struct Text {
  // Belongs in one row only: the search stops at the first match, so a second row with the same id
  // compiles but is not reached. A sum is an id like any other: FirstStatusName + 2 finds "For
  // Review", so the three ids after FirstStatusName must stay free for the status names.
  StringId id;
  // Points into a literal of this module, so nothing is copied or freed, and the view holds while
  // the module stays loaded. The literal has a terminating null just beyond the view's length, so
  // data() of a found text also serves as a C string.
  std::u16string_view text;
};

// The array takes its length from its rows, so adding a text means adding a row, with no count to
// adjust. Some texts have places to fill in, written %s in some and %1 and %2 in others, and
// nothing here fills them. Whoever asks for such a text has to supply values to match, so a change
// to its places needs a change at its caller too: FileSize has two places, BadPassword has one.
constexpr Text kTexts[] = {
    {CancelCaption, u"Cancel"},
    {CommandMarkup, u"MARKUP"},
    {CommandMarkupClose, u"MARKUPCLOSE"},
    {CommandOpenPackage, u"OPENKWXMARKUP"},

    {FileNotAccessible, u"Not accessible"},
    {FileReadOnly, u"Read-only"},
    {NotAvailable, u"Not available"},
    {FilePresent, u"Available for editing"},
    {FileMissing, u"Not found"},
    {PackagePresent, u"Package found"},
    {PackageMissing, u"Package not found"},
    {YesNoKeywords, u"Yes No"},
    {FileSize, u"%s (%s bytes)"},

    {OpenPackageCaption, u"Open Markup Set"},
    {PackagePrompt, u"Package to open, or ~ to browse: "},
    {PromptFileMissing, u"There is no file \"%s\"."},
    {PromptReadOnly, u"\"%s\" is read-only or in use. Open it read-only? [Yes/No] <Yes>: "},
    {PackageFilter, u"KWX packages"},
    {RecentPackages, u"Recent"},
    {OpenPackage, u"Open..."},

    {MarkupTabName, u"Markups"},
    {TreeCaption, u"Markups"},
    {DetailsButton, u"Details"},
    {BrowseCaption, u"&Browse..."},
    {HideAlertCaption, u"&Do not ask again, and always switch"},
    {PreviewButton, u"Preview"},
    {NoPreview, u"No Preview Available"},

    {PaletteName, u"Markup Set Manager"},
    {RepublishTip, u"Republish the sheets (Alt+1)"},
    {ShowAllSheetsTip, u"Show all sheets"},
    {HideSheetsWithoutMarkupsTip, u"Show only sheets with markups"},
    {ViewRedlineTip, u"Show the redlines (Alt+2)"},
    {ViewDrawingTip, u"Show the drawing's graphics (Alt+3)"},
    {ViewPackageTip, u"Show the package's graphics (Alt+4)"},

    {PreviewDescription, u"The picture of the sheet that is stored in the package."},
    {DetailsCaption, u"Details"},
    {FirstStatusName + 0, u"<None>"},
    {FirstStatusName + 1, u"Question"},
    {FirstStatusName + 2, u"For Review"},
    {FirstStatusName + 3, u"Done"},
    {PreviewCaption, u"Preview"},

    // Packages keep these, so a change makes the entries of one history differ in form.
    {HistoryHeader, u"%1, %2\r\n"},
    {HistoryStatus, u"Status changed to: %1\r\n"},
    {HistoryNote, u"Note: %1\r\n"},
    {HistoryEnd, u"\r\n"},

    {OpenDrawingCaption, u"Locate Drawing"},
    {DrawingFilter, u"Drawings"},
    {ViewerOfferCaption, u"No Markups"},
    {ViewerOffer,
     u"This package holds no markups:\n\n%s\n\nDo you want to open it in the package viewer?"},
    {GeneralFilter, u"Design files"},
    {StandardsFilter, u"Drawing standards"},
    {TemplateFilter, u"Drawing templates"},
    {BadPassword,
     u"This package is protected, and was not opened without its password:\n\n%s\n\n"
     u"Ask its sender for the password, then open it again."},
    {SaveAsCaption, u"Save Markup Set As"},
    {HelpLink, u"How to work with markups"},

    {SheetSetsBusy, u"Another operation on the sheets is running. Try again when it has finished."},
    {SheetHasNoMarkups, u"The sheet \"%s\" has no markups to show."},
    {MarkupHasNoView, u"The markup \"%s\" has no usable saved view, so the view stays as it is."},
    {NothingToRepublish,
     u"Nothing was republished: the sheet list of \"%s\" names none of the sheets asked for."},

    {UnreadFormAtOpen, u"This package, or a part of it, could not be read:\n\n%1\n\n%2"},
    {UnreadFormAtSave,
     u"Your changes were not saved into this package:\n\n%1\n\n%2\n\n"
     u"The package has come to no harm, and the markup set stays open with your changes."},
    {NotDeflatedReason,
     u"The package is not damaged, but some of its files are stored without compression, a form "
     u"that this program does not read: it reads only compressed (deflated) files. Ask its sender "
     u"for a copy whose files are all compressed."},
    {TooLargeReason,
     u"The package is not damaged, but it is larger than this program reads: it reads packages "
     u"of at most 65,535 files and 4 GB. Ask its sender to publish the sheets as several "
     u"packages."},
    {OtherEncryptionReason,
     u"The package is protected by an encryption that this program does not read, so no password "
     u"opens it here. Ask its sender for a copy protected by a plain zip password, or by none."},
    {SaveWithoutPassword,
     u"Your changes were not saved into this package, since it is protected and no password that "
     u"opens it was given:\n\n%s\n\n"
     u"The package has come to no harm, and the markup set stays open with your changes. Save "
     u"again to give its password."},
    {TooLargeToSaveReason,
     u"With your changes the package would be too large for this program to save: a part of "
     u"the package that it would write is larger than this program reads, so the package "
     u"would no longer open here. Ask its sender to publish the sheets as several packages."},
};

// Two strings that are found by one number, counted from two different first ids.
struct TextPair {
  // The distance from both first ids. Numbers may have gaps, as the search compares them and does
  // not use them as an index: the alerts go from 3 straight to 7, so the fourth row is found by 7,
  // not by 4. Renumbering a row changes the ids under which both of its texts are found.
  int number;
  // Found under the first heading id plus the number. Headings may repeat, as "Location" does for
  // properties 1 and 4, so a heading does not tell which row it came from.
  std::u16string_view heading;
  // Found under the first body id plus the number. Neighbouring literals in a row are joined at
  // compile time, so a long body is still one view, and it breaks its lines only where \n is
  // written.
  std::u16string_view body;
};

// The name and the description of each property of the details pane.
constexpr TextPair kProperties[] = {
    {0, u"File name", u"The name of the package that holds this markup set."},
    {1, u"Location", u"The folder in which the package lies."},
    {2, u"Status", u"Whether the sheet's drawing was found, and can be changed."},
    {3, u"Drawing", u"The drawing from which this sheet was published."},
    {4, u"Location", u"The folder of the sheet's drawing. Browse for the drawing if it has moved."},
    {5, u"File size", u"The size of the drawing's file."},
    {6, u"Changed", u"When the drawing's file was last changed."},
    {7, u"Author", u"Who published this sheet."},
    {8, u"Status", u"How far this markup has been dealt with. It is saved into the package."},
    {9, u"Author", u"The reviewer who made this markup."},
    {10, u"Created", u"When this markup was made."},
    {11, u"Package", u"Whether the package is still where it was opened from."},
    {12, u"History", u"Earlier status changes and notes, the newest first."},
    {13, u"History", u"Earlier status changes and notes, the newest first."},
    {14, u"Notes", u"Your note. Saving moves it into the history, with your name and the time."},
    {15, u"Notes", u"Your note. Saving moves it into the history, with your name and the time."},
};

// The title and the text of each alert that is raised.
constexpr TextPair kAlerts[] = {
    {1, u"Read-Only File",
     u"This file is read-only or in use, so changes cannot be saved into it:\n\n%s\n\n"
     u"Do you want to open it all the same?"},
    {2, u"Package Not Found",
     u"The package was not found. It may have been moved, renamed or deleted.\n\n"
     u"Choose another one."},
    {3, u"Cannot Open Package",
     u"This file could not be read as a KWX package:\n\n%s\n\n"
     u"It may be damaged or incomplete. Ask its sender for a new copy."},
    {7, u"Markup Set Not Saved",
     u"Not all of your changes could be saved into this package:\n\n%s\n\n"
     u"The package has come to no harm, and the markup set stays open with your changes. Check "
     u"that the package is still there, that its folder can be written and that the disk has "
     u"room, then save again.\n\n"
     u"A package that is damaged, or whose markups another program has changed since you opened "
     u"it, is never written over. In that case note your changes, close the set and open it "
     u"again."},
    {8, u"Cannot Republish",
     u"This package has no sheet list, so the drawings of its sheets are not known:\n\n%s\n\n"
     u"Publish the sheets from their drawings instead."},
    {9, u"File Not Found",
     u"This file was not found:\n\n%s\n\nCheck its name and folder, or choose another file."},
    {10, u"Cannot Republish",
     u"The markups of this package could not be written to the temporary folder, so nothing was "
     u"published:\n\n%s\n\nCheck that the disk has room, then try again."},
    {11, u"Package Is Damaged",
     u"Part of this package could not be read, so sheets or markups may be missing:\n\n%s\n\n"
     u"The rest is shown, but changes to it may not be saved. Ask the sender for a new copy."},
    {12, u"Cannot Read Packages",
     u"The component that reads packages could not be loaded, so no markup set can be opened.\n\n"
     u"Repair the installation, then try again."},
    {13, u"Cannot Open Drawing",
     u"The sheet's drawing could not be opened on the layout \"%s\".\n\n"
     u"The drawing may be damaged, or the layout may have been deleted. You can point the sheet "
     u"at another drawing in its details."},
    {14, u"Shaded View",
     u"Markups cannot be shown in a shaded view.\n\nDo you want to switch the view to wireframe?"},
    {15, u"Drawing Not Found",
     u"The drawing from which this sheet was published was not found:\n\n%s\n\n"
     u"Browse for it if it has been moved or renamed."},
    {16, u"Read-Only Package",
     u"This package was opened read-only, so your changes cannot be saved into it:\n\n%s\n\n"
     u"Do you want to save them into a copy? Otherwise they are lost when the set is closed."},
    {17, u"Close Without Saving",
     u"Your changes to this markup set have not been saved:\n\n%s\n\n"
     u"Do you want to close it all the same, and lose them?"},
    {18, u"Sheets Have Changed",
     u"The sheets of this package have been reordered or removed since it was published, so "
     u"republishing may not give the same set.\n\nDo you want to open it all the same?"},
    {19, u"Cannot Replace File",
     u"This file is read-only or in use, perhaps as an open markup set:\n\n%s\n\n"
     u"Choose another name."},
    {20, u"Already Open", u"This package is already open as a markup set:\n\n%s"},
    {21, u"Cannot Show Markups",
     u"The markups could not be laid over this drawing:\n\n%s\n\n"
     u"Check that the package is still where it was opened from, then try again."},
};

// Takes the table by reference to an array, so that `count` is deduced and the loop covers all its
// rows: 16 for the properties, 18 for the alerts. A plain pointer would lose that length. The two
// first ids must lie further apart than the highest number in the table, or headings and bodies
// would claim the same ids.
template <size_t count>
std::u16string_view findInPairs(const TextPair (&pairs)[count], StringId firstHeading,
                                StringId firstBody, StringId id) {
  // Rows are tried in turn, each with its heading before its body. If firstBody were only
  // firstHeading + 10, the id firstHeading + 12 would already match the body of number 2, and the
  // heading of number 12 could not be reached.
  for (const TextPair& pair : pairs) {
    // With the alerts, FirstAlertTitle + 7 stops here at the row numbered 7 and gives "Markup Set
    // Not Saved", while FirstAlertText + 7 passes this test and gives the long text of the same
    // row.
    if (id == firstHeading + pair.number) return pair.heading;
    if (id == firstBody + pair.number) return pair.body;
  }
  // A default view has a null data() as well as no length, so a caller that needs a C string has
  // to test for empty first.
  return {};
}

}  // namespace

// For example, FirstPropertyDescription + 5 matches nothing in kTexts, passes the properties
// numbered 0 to 4 and gives "The size of the drawing's file." from number 5. The alerts are then
// not searched. An id that is in no table costs a pass through all three.
std::u16string_view findString(int id) {
  // The cast does not check that the number names a string. One that names none simply matches no
  // row.
  const auto wanted = static_cast<StringId>(id);
  // This table goes first, so an id listed here hides an equal id that a pair would give. The
  // ranges that start at the four first ids of the pairs must therefore stay clear of the ids in
  // this table.
  for (const Text& text : kTexts) {
    if (text.id == wanted) return text.text;
  }
  // Here an empty view stands for "not found", so each name and description in kProperties must
  // hold some text. A row with an empty one would be taken for a miss, and the search would go on
  // among the alerts.
  const auto property =
      findInPairs(kProperties, FirstPropertyName, FirstPropertyDescription, wanted);
  // The last table's answer is passed on as it is, so its empty view becomes the answer for an
  // unknown id.
  return property.empty() ? findInPairs(kAlerts, FirstAlertTitle, FirstAlertText, wanted)
                          : property;
}
