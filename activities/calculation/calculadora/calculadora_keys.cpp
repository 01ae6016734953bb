/*
 * Keeps the calculator's keyboard in one table and answers from the form's check boxes which keys
 * are shown, which work and what classes they get. The editor paints its picture from the table
 * and the page writer makes its keyboard from it, so a key changed here changes in both. The
 * entries have to stay in row order, because the page writer starts a new row whenever the row
 * number changes.
 */
#include "calculadora_keys.h"

#include "pagekit/page_text.h"

namespace activities::calculadora {

namespace {

// clang-format off
const Key keys[] = {
    {"hf13", "b_f03", "b_fun sci", "&#8730;&#175;", "\u221a", 0, 0},
    {"hf14", "b_f22", "b_fun sci", "y&#8730;&#175;x", "\u02b8\u221ax", 0, 1},
    {"hf15", "b_f05", "b_fun sci", "ln", "ln", 0, 2},
    {"hf16", "b_o8", "b_fun sci", "log", "log", 0, 3},
    {"hf17", "b_f14", "b_fun sci", "tan", "tan", 0, 4},
    {"hf18", "b_f10", "b_fun sci", "atan", "atan", 0, 5},
    {"hf7", "b_f02", "b_fun sci", "x<sup>2", "x\u00b2", 1, 0},
    {"hf8", "o_^", "b_ope sci", "x<sup>y", "x\u02b8", 1, 1},
    {"hf9", "b_f06", "b_fun sci", "e<sup>x", "e\u02e3", 1, 2},
    {"hf10", "b_f09", "b_fun sci", "10<sup>x", "10\u02e3", 1, 3},
    {"hf11", "b_f15", "b_fun sci", "cos", "cos", 1, 4},
    {"hf12", "b_f11", "b_fun sci", "acos", "acos", 1, 5},
    {"hf1", "b_f04", "b_fun sci", "+/-", "+/-", 2, 0},
    {"hf2", "b_f07", "b_fun sci", "1/x", "1/x", 2, 1},
    {"hf3", "b_f20", "b_fun sci", "x!", "x!", 2, 2},
    {"hf4", "b_f17", "b_fun sci", "%", "%", 2, 3},
    {"hf5", "b_f16", "b_fun sci", "sin", "sin", 2, 4},
    {"hf6", "b_f12", "b_fun sci", "asin", "asin", 2, 5},
    {"h7", "b_7", "b_num", "7", "7", 3, 0},
    {"h8", "b_8", "b_num", "8", "8", 3, 1},
    {"h9", "b_9", "b_num", "9", "9", 3, 2},
    {"hdiv", "o_/", "b_ope", "/", "/", 3, 3},
    {"hdel", "bdel", "b_del", "\u2190", "\u2190", 3, 4},
    {"hres", "b_m05", "b_mem", "\u232b", "\u232b", 3, 5},
    {"h4", "b_4", "b_num", "4", "4", 4, 0},
    {"h5", "b_5", "b_num", "5", "5", 4, 1},
    {"h6", "b_6", "b_num", "6", "6", 4, 2},
    {"hpor", "o_*", "b_ope", "*", "*", 4, 3},
    {"hmen", "b_m01", "b_mem clear", "MS", "MS", 4, 4},
    {"hmen", "b_m02", "b_mem clear", "MR", "MR", 4, 5},
    {"h1", "b_1", "b_num", "1", "1", 5, 0},
    {"h2", "b_2", "b_num", "2", "2", 5, 1},
    {"h3", "b_3", "b_num", "3", "3", 5, 2},
    {"hmenos", "o_-", "b_ope", "-", "\u2212", 5, 3},
    {"hparentesis", "b_(", "b_ope", "(", "(", 5, 4},
    {"hparentesis", "b_)", "b_ope", ")", ")", 5, 5},
    {"hpi", "PI", "b_num", "\u03a0", "\u03c0", 6, 0},
    {"h0", "b_0", "b_num", "0", "0", 6, 1},
    {"hdec", "b_.", "b_num", ".", ".", 6, 2},
    {"hmais", "o_+", "b_ope", "+", "+", 6, 3},
    {"", "b_f01", "b_fun large", "=", "=", 6, 4, 2},
};
// clang-format on

} // namespace

std::span<const Key> Keys()
{
    // The span points into a constant array that lives as long as the program, so callers may keep
    // it, and nothing is copied.
    return keys;
}

bool KeyShown(const formkit::Form &form, const Key &key)
{
    // The main rows, from 3 on, are shown whatever the setting.
    return key.row >= ScientificRows || pagekit::FieldChecked(form, QStringLiteral("HaiCientifica"));
}

bool KeyWorks(const formkit::Form &form, const Key &key)
{
    // The empty name is tested first, so no field is looked up for "=". Keys that share a name go
    // on and off together, as MS and MR do through hmen.
    return !*key.switchName || pagekit::FieldChecked(form, QString::fromLatin1(key.switchName));
}

QString KeyClasses(const formkit::Form &form, const Key &key)
{
    QString classes = QString::fromLatin1(key.kind);
    if (KeyWorks(form, key))
        return classes;
    // A switched-off "b_mem clear" becomes "b_memoff clear"; a single class such as "b_num" has no
    // blank and becomes "b_numoff".
    const qsizetype blank = classes.indexOf(QLatin1Char(' '));
    return blank < 0 ? classes + QStringLiteral("off") : classes.insert(blank, QStringLiteral("off"));
}

} // namespace activities::calculadora
