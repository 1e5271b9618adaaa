/*
 * Checks which editor a field's type leads to and which arguments the factory derives from the
 * field's attributes. A recording row stands in for the real one: each create call adds one line
 * of text to its log and returns the same dummy editor. The tests build a field, pass it to the
 * factory with a callback that supplies a presenter, and compare the log with the expected line.
 * Since the whole log is compared, a second create call for one field fails as surely as a wrong
 * one.
 */
#include "domain/editor/FieldEditorFactory.h"

#include "support/Printers.h"
#include "support/TestScope.h"

#include <gmock/gmock.h>

namespace kelvane {
namespace {

/// A row that writes down which factory the field got, with its arguments.
struct RecordingRow : IEditableFieldView
{
    // Does nothing with what it is given; the tests need just its address, to see that the factory
    // returns the editor the row made.
    struct Editor : IFieldValueEditor
    {
        bool isPassThrough() const override { return true; }
        void setValue(const QVariant&) override {}
        void setFieldName(const QString&) override {}
        void setRequired(bool) override {}
        void setCallBack(ValueCallback) override {}
    };

    // Each create method ends here, so one call to the row is one entry in calls, in the order
    // made.
    IFieldValueEditor* made(QString call)
    {
        calls << call;
        return &editor;
    }
    // Spells out a missing bound as "none", so that it cannot be mistaken for a bound of 0.
    static QString number(std::optional<double> value) { return value ? QString::number(*value) : u"none"_qs; }

    void setFieldLabel(const QString&) override {}
    void setRequired(bool) override {}
    void valueUpdated(const QVariant&) override {}
    IFieldValueEditor* createDefaultFieldEditor() override { return made(u"default"_qs); }
    IFieldValueEditor* createBooleanFieldEditor() override { return made(u"boolean"_qs); }
    IFieldValueEditor* createDateFieldEditor(bool dateOnly) override
    {
        return made(u"date "_qs + (dateOnly ? u"dateOnly"_qs : u"withTime"_qs));
    }
    IFieldValueEditor* createNumberFieldEditor(int decimals, bool percentage, std::optional<double> min,
                                               std::optional<double> max) override
    {
        // A bool passed to arg() prints as 1 or 0, so a percentage field with two decimals from 0
        // to 1 reads "number 2 1 0 1".
        return made(u"number %1 %2 %3 %4"_qs.arg(decimals).arg(percentage).arg(number(min), number(max)));
    }
    IFieldValueEditor* createCurrencyFieldEditor(int decimals, std::optional<double> min, std::optional<double> max,
                                                 const QString& symbol) override
    {
        // The bounds and the symbol go in through one arg() call, which fills its places in a
        // single pass; a percent sign inside a symbol would not be taken for another place.
        return made(u"currency %1 %2 %3 %4"_qs.arg(decimals).arg(number(min), number(max), symbol));
    }
    IFieldValueEditor* createSingleLineFieldEditor(int maxLength) override
    {
        return made(u"text %1"_qs.arg(maxLength));
    }
    IFieldValueEditor* createMultiLineFieldEditor(int lines, bool richText, const std::optional<QString>& mode) override
    {
        return made(u"note %1 %2 %3"_qs.arg(lines).arg(richText).arg(mode.value_or(u"none"_qs)));
    }
    IFieldValueEditor* createURLFieldEditor(bool pictureFormat) override
    {
        return made(u"url %1"_qs.arg(pictureFormat));
    }
    IFieldValueEditor* createChoiceFieldEditor(const QStringList& choices, bool fillIn) override
    {
        return made(u"choice %1 %2"_qs.arg(choices.join(u'|')).arg(fillIn));
    }
    IFieldValueEditor* createMultiChoiceFieldEditor(const QStringList& choices, bool fillIn) override
    {
        return made(u"multichoice %1 %2"_qs.arg(choices.join(u'|')).arg(fillIn));
    }
    IFieldValueEditor* createLookupFieldEditor(bool multi, LookupPresenter* presenter) override
    {
        // Records whether a presenter arrived, not which one, since a pointer value would make the
        // expected text differ from run to run.
        return made(u"lookup %1 %2"_qs.arg(multi).arg(presenter != nullptr));
    }
    IFieldValueEditor* createPeopleAndGroupsFieldEditor(const std::optional<QString>& mode,
                                                        const std::optional<QString>& scope, bool multi,
                                                        LookupPresenter* presenter) override
    {
        // Mode and scope fill %1 and %2 together, then the two flags take %3 and %4; the order of
        // the arg() calls decides which place each value gets.
        return made(u"people %1 %2 %3 %4"_qs.arg(mode.value_or(u"none"_qs), scope.value_or(u"none"_qs))
                        .arg(multi)
                        .arg(presenter != nullptr));
    }
    IFieldValueEditor* valueEditor() const override { return nullptr; }

    Editor editor;
    QStringList calls;
};

TEST(FieldEditorFactory, ChoosesTheEditorByTheFieldsType)
{
    const TestScope scope;
    // Any address stands for the presenter: the factory only hands it on.
    alignas(8) char token = 0;
    // This pointer must never be followed, as there is no presenter behind it; the row does no
    // more than compare it with nullptr.
    auto* presenter = reinterpret_cast<LookupPresenter*>(&token);
    // Each entry pairs a field's attributes with the line the row should log. A Number without
    // further attributes gives "number -1 0 none none", where -1 says that no decimals were set.
    // Currency turns LCID 1033 into its symbol, the Multi types differ from their single forms in
    // the multi flag, and both a type without an editor of its own and a missing type end at the
    // default editor.
    const struct
    {
        QVariantMap attributes;
        QString call;
    } cases[] = {
        {{{"Type", "Boolean"}}, u"boolean"_qs},
        {{{"Type", "DateTime"}, {"Format", "DateOnly"}}, u"date dateOnly"_qs},
        {{{"Type", "DateTime"}, {"Format", "DateTime"}}, u"date withTime"_qs},
        {{{"Type", "Text"}, {"MaxLength", "80"}}, u"text 80"_qs},
        {{{"Type", "Note"}, {"NumLines", "6"}, {"RichText", "TRUE"}, {"RichTextMode", "FullHtml"}},
         u"note 6 1 FullHtml"_qs},
        {{{"Type", "URL"}, {"Format", "Image"}}, u"url 0"_qs},
        {{{"Type", "Number"}, {"Percentage", "TRUE"}, {"Decimals", "2"}, {"Min", "0"}, {"Max", "1"}},
         u"number 2 1 0 1"_qs},
        {{{"Type", "Number"}}, u"number -1 0 none none"_qs},
        {{{"Type", "Currency"}, {"Decimals", "2"}, {"Min", "5"}, {"LCID", "1033"}}, u"currency 2 5 none $"_qs},
        {{{"Type", "Lookup"}}, u"lookup 0 1"_qs},
        {{{"Type", "LookupMulti"}}, u"lookup 1 1"_qs},
        {{{"Type", "User"}, {"UserSelectionMode", "PeopleOnly"}}, u"people PeopleOnly none 0 1"_qs},
        {{{"Type", "UserMulti"}, {"UserSelectionMode", "PeopleAndGroups"}, {"UserSelectionScope", "7"}},
         u"people PeopleAndGroups 7 1 1"_qs},
        {{{"Type", "AllDayEvent"}}, u"boolean"_qs},
        {{{"Type", "CrossProjectLink"}}, u"boolean"_qs},
        {{{"Type", "Recurrence"}}, u"boolean"_qs},
        {{{"Type", "Integer"}}, u"default"_qs},
        {{}, u"default"_qs},
    };
    for (const auto& [attributes, call] : cases) {
        // The binding is const, so the name goes into a copy; the table can then leave it out of
        // each entry.
        QVariantMap withName = attributes;
        withName.insert(u"Name"_qs, u"Field"_qs);
        const KelvaneField field(std::make_shared<Attributes>(withName));
        RecordingRow row;
        // Counts calls of the callback, because a presenter is to be made on demand: a Text field
        // that asked for one would leave 1 here instead of 0.
        int presentersMade = 0;
        IFieldValueEditor* editor = FieldEditorFactory::createValueEditor(row, field, [&]() -> LookupPresenter* {
            ++presentersMade;
            return presenter;
        });
        EXPECT_EQ(editor, &row.editor);
        EXPECT_EQ(row.calls, QStringList{call}) << attributes.value(u"Type"_qs).toString().toStdString();
        // Only pickers of items and people get a presenter of their own.
        EXPECT_EQ(presentersMade, call.startsWith(u"lookup") || call.startsWith(u"people") ? 1 : 0)
            << call.toStdString();
    }
}

TEST(FieldEditorFactory, HandsAChoiceEditorTheChoicesAndTheFillIn)
{
    const TestScope scope;
    KelvaneField choice(std::make_shared<Attributes>(QVariantMap{{"Name", "Colour"}, {"Type", "Choice"}}));
    // The choices are set on the members directly, so this test does not depend on how a field
    // splits its choice text.
    choice.choices = QStringList{u"Red"_qs, u"Green"_qs};
    choice.choiceFillIn = true;
    KelvaneField multi(std::make_shared<Attributes>(QVariantMap{{"Name", "Tags"}, {"Type", "MultiChoice"}}));
    multi.choices = QStringList{u"A"_qs};

    RecordingRow row;
    // An empty callback is enough here, as choice editors take no presenter and the factory does
    // not call it for them.
    FieldEditorFactory::createValueEditor(row, choice, {});
    FieldEditorFactory::createValueEditor(row, multi, {});
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(row.calls, (QStringList{u"choice Red|Green 1"_qs, u"multichoice A 0"_qs}));
}

} // namespace
} // namespace kelvane
