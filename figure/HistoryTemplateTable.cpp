// The history template table: each template in the readable notation of HistoryNotation.h, compiled into its
// codes while the program is built, and the steps or operations that render it.
#include "figure/HistoryTemplateTable.h"

#include "figure/HistoryNotation.h"

#include <iterator>

namespace {

// Compiles to 15 codes: 25, 0, 0, the three characters of " = ", 5, 0, the two of "; ", 5, 700, a
// blank, 1 and -1. The label list starts with count and maximum both 0; they are arguments 0 and 1
// of code 25. {word} is occurrence 0 of the string code and the fixed text 700 is occurrence 1,
// because fixed texts are counted as well.
constexpr auto kHT_POLYHEDRON = CompileHistoryTemplate<"{new, at most 0} = {word}; {700 duljina brida} {t1}">();
// Adds only the literal "-[" and "]" around the word, so the places to patch have the same
// occurrence numbers as in kHT_POLYHEDRON and the same patching serves both.
constexpr auto kHT_POLYHEDRON_MIRRORED = CompileHistoryTemplate<
    "{new, at most 0} = -[{word}]; {700 duljina brida} {t1}">();
// Needs no patching. {plane equation} reads the first four comma parts of the joined step text,
// while {t3} prints the third piece by itself. With the parts 1, 2, 3, 4 and the solid ABCD the
// line names ABCD and ends in "1x + 2y + 3z = 4".
constexpr auto kHT_CUT_BY_EQUATION = CompileHistoryTemplate<"{774 reži} {t3}; {749 ravnina} {plane equation}">();
constexpr auto kHT_CUT_BY_PLANE = CompileHistoryTemplate<"{774 reži} {t3}; {749 ravnina} {op0}{op1}{op2}">();
// Operand 0 is the point the plane passes through, and operands 1 and 2 give the line it is
// perpendicular to. The labels are written side by side without a separator, so the order of the
// placeholders is the order the user reads.
constexpr auto kHT_CUT_BY_PERPENDICULAR_PLANE = CompileHistoryTemplate<
    "{774 reži} {t3}; {749 ravnina} {168 kroz} {op0} {210 okomito na} {op1}{op2}">();
// Two directions are needed here, so operands 1, 2 and 3, 4 are printed as two pairs with a comma
// between them; operand 0 is again the point on the plane.
constexpr auto kHT_CUT_BY_PARALLEL_PLANE = CompileHistoryTemplate<
    "{774 reži} {t3}; {749 ravnina} {168 kroz} {op0} {209 paralelno s(a)} {op1}{op2}, {op3}{op4}">();
// The twelve tiling seeds from here to kHT_TILING_SEED_RECTANGULAR share one form and differ in
// the last string id. This one compiles to 26, 32, 5, 813, 32, 5, 811, -1. {label range} takes the
// lowest and highest label from the point tables at the moment of rendering, so the tiling's
// points must be in the tables by then.
constexpr auto kHT_TILING_SEED_33344 = CompileHistoryTemplate<"{label range} {813 početno} {811 opl33344}">();
constexpr auto kHT_TILING_SEED_3636 = CompileHistoryTemplate<"{label range} {813 početno} {806 opl3636}">();
constexpr auto kHT_TILING_SEED_333333 = CompileHistoryTemplate<"{label range} {813 početno} {812 opl333333}">();
constexpr auto kHT_TILING_SEED_HEXAGONAL = CompileHistoryTemplate<"{label range} {813 početno} {801 šestopl}">();
constexpr auto kHT_TILING_SEED_488 = CompileHistoryTemplate<"{label range} {813 početno} {802 opl488}">();
constexpr auto kHT_TILING_SEED_4444 = CompileHistoryTemplate<"{label range} {813 početno} {804 opl4444}">();
constexpr auto kHT_TILING_SEED_4612 = CompileHistoryTemplate<"{label range} {813 početno} {803 opl4612}">();
constexpr auto kHT_TILING_SEED_3464 = CompileHistoryTemplate<"{label range} {813 početno} {807 opl3464}">();
constexpr auto kHT_TILING_SEED_31212 = CompileHistoryTemplate<"{label range} {813 početno} {805 opl31212}">();
constexpr auto kHT_TILING_SEED_33434 = CompileHistoryTemplate<"{label range} {813 početno} {810 opl33434}">();
constexpr auto kHT_TILING_SEED_33336 = CompileHistoryTemplate<"{label range} {813 početno} {808 opl33336r}">();
constexpr auto kHT_TILING_SEED_RECTANGULAR = CompileHistoryTemplate<"{label range} {813 početno} {800 kvadopl}">();
// "ABC..." is literal text. A, B and C are accepted outside braces because they are among the
// character codes; a D in their place would stop the build.
constexpr auto kHT_HYPERBOLIC_TILING_SEED = CompileHistoryTemplate<"ABC...{last 3} = {t1}">();
// Has the same notation as the hyperbolic seed but an id of its own, so either line can be changed
// without touching the other.
constexpr auto kHT_SPHERICAL_TILING = CompileHistoryTemplate<"ABC...{last 3} = {t1}">();
// Compiles to 18 codes. {pen 3} takes colour, width and style from operands 3, 4 and 5 and adds
// one to each: stored 0, 1, 0 prints colour 1, width 2 and style 1. The table lists this template
// for five steps; the word before the bracket is string occurrence 0 and can be replaced with
// SetWord.
constexpr auto kHT_TRIANGLE_FROM_DATA = CompileHistoryTemplate<"{last 3} = {851 KSK}({t1},{t2},{t3}) {pen 3}">();
constexpr auto kHT_RANDOM_CIRCLE = CompileHistoryTemplate<"{last 2} = {180 slučajno odabrana kružnica} {pen 3}">();
// {new} and {n} are separate places: the number of new points goes into code 4, the printed number
// into code 23. Patching one does not change the other, and an unpatched {n} prints 0.
constexpr auto kHT_REGULAR_POLYGON = CompileHistoryTemplate<
    "{new} = {181 pravilan mnogokut}({n}, {163 duljina} {t1}) {pen 3}">();
// The second {n} is occurrence 1 of code 23. Numbers 5 and 2 patched into occurrences 0 and 1
// print as "(5, 2, ".
constexpr auto kHT_STAR_POLYGON = CompileHistoryTemplate<
    "{new} = {181 pravilan mnogokut}({n}, {n}, {163 duljina} {t1}) {pen 3}">();
constexpr auto kHT_REGULAR_POLYGON_HYPERBOLIC = CompileHistoryTemplate<
    "{new} = {181 pravilan mnogokut}({n}, {163 duljina} {t1}) {pen 3}">();
// {last 4} has its count compiled in, so the four vertices must be the newest points when the line
// is rendered. The same holds for the other {last n} templates.
constexpr auto kHT_QUADRILATERAL_FROM_SAS = CompileHistoryTemplate<
    "{last 4} = {194 SKS paralelogram} ({t1},{t2},{t3}) {pen 3}">();
constexpr auto kHT_RANDOM_TRAPEZOID = CompileHistoryTemplate<"{last 4} = {193 slučajno odabran trapez} {pen 3}">();
constexpr auto kHT_RANDOM_PARALLELOGRAM = CompileHistoryTemplate<
    "{last 4} = {182 slučajno odabran paralelogram} {pen 3}">();
constexpr auto kHT_RANDOM_TRIANGLE = CompileHistoryTemplate<"{last 3} = {185 slučajno odabran trokut} {pen 3}">();
constexpr auto kHT_RANDOM_RIGHT_TRIANGLE = CompileHistoryTemplate<
    "{last 3} = {186 slučajno odabran pravokutan trokut} {pen 3}">();
// Like the regular polygon, this needs the count of new points and the printed number patched
// separately, but it shows no length, since the polygon is random.
constexpr auto kHT_RANDOM_POLYGON = CompileHistoryTemplate<
    "{new} = {188 slučajno odabran mnogokut upisan u kružnicu}({n}) {pen 3}">();
// The direction {t2} is followed by the word for degrees. kHT_SEGMENT_LENGTH below is the other
// line of the same step and leaves out both the direction and the pen.
constexpr auto kHT_SEGMENT_LENGTH_DIRECTION = CompileHistoryTemplate<
    "{last 2} = {189 dužina}({t1}; {t2} {199 stupnjevi}) {pen 3}">();
constexpr auto kHT_SEGMENT_LENGTH = CompileHistoryTemplate<"{last 2} = {189 dužina}({t1})">();
constexpr auto kHT_RANDOM_KITE = CompileHistoryTemplate<"{last 4} = {183 slučajno odabran deltoid} {pen 3}">();
// The first grid point is a patched {point}, while the final one is read as {last}, so the line
// has to be rendered before further points are added. The two {n} are occurrences 0 and 1 and
// stand on either side of the word between the hyphens.
constexpr auto kHT_GRID = CompileHistoryTemplate<
    "{point}-{last} = {n}-{137 kod}-{n} {190 mreža}({t1}; {t2} {199 stupnjevi}) {pen 3}">();
// Only text pieces 1 and 3 are shown; an executor that uses this line has to keep its second value
// in piece 3.
constexpr auto kHT_TRIANGLE_HL = CompileHistoryTemplate<"{last 3} = {856 HL}({t1},{t3}) {pen 3}">();
constexpr auto kHT_RANDOM_ISOSCELES_TRAPEZOID = CompileHistoryTemplate<
    "{last 4} = {184 slučajno odabran jednakokračan trapez} {pen 3}">();
constexpr auto kHT_RANDOM_RECTANGLE = CompileHistoryTemplate<
    "{last 4} = {192 slučajno odabran pravokutnik} {pen 3}">();
constexpr auto kHT_RANDOM_ISOSCELES_TRIANGLE = CompileHistoryTemplate<
    "{last 3} = {191 slučajno odabran jednakokračan trokut} {pen 3}">();
constexpr auto kHT_RANDOM_RHOMBUS = CompileHistoryTemplate<"{last 4} = {196 slučajno odabran romb} {pen 3}">();
// {parameter} is read from the definition of the last point, so it shows the position held in the
// point tables and not a typed text. With no point in the tables it prints nothing.
constexpr auto kHT_RANDOM_POINT_ON_SEGMENT = CompileHistoryTemplate<
    "{211 pokretno} {last} {179 u} {parameter} {202 na} {189 dužina} {op0}{op1}">();
constexpr auto kHT_RANDOM_POINT_ON_CIRCLE = CompileHistoryTemplate<
    "{211 pokretno} {last} {179 u} {parameter} {202 na} {201 kružnica} {op0}{op1}">();
// Compiles the list to 25, 0, 12: the maximum is fixed, and only the count, argument 0, remains to
// be patched. With 15 new points the line shows at most 12 labels and then "...".
constexpr auto kHT_SCALED_COPY = CompileHistoryTemplate<
    "{new, at most 12} = {197 kopiraj}({t2}) {198 uvećano} {t1}">();
// Both labels come from operands, because the circle is given by two existing points and the line
// names no new one.
constexpr auto kHT_CIRCLE_CENTRE_POINT = CompileHistoryTemplate<"{op0}{op1} = {201 kružnica} {pen 3}">();
// The radius is printed as typed, and {last} names the point through which the circle is drawn,
// with operand 0 as its centre.
constexpr auto kHT_CIRCLE_CENTRE_RADIUS = CompileHistoryTemplate<
    "{201 kružnica} {168 kroz} {last} {171 središte} {op0} {169 polumjer} {t1} {pen 3}">();
constexpr auto kHT_ARC_CENTRE_ENDS = CompileHistoryTemplate<"{op1}{op2} = {172 luk}; {171 središte} {op0} {pen 3}">();
// Differs from kHT_ARC_CENTRE_ENDS in that the second end is the last point instead of operand 2,
// and the typed angle {t1} is shown after the word for the arc.
constexpr auto kHT_ARC_CENTRE_ANGLE = CompileHistoryTemplate<
    "{op1}{last} = {172 luk}({t1}); {171 središte} {op0} {pen 3}">();
// The fourth label is a patched {point}, not {last-3}, so it must be set even when that point
// happens to lie directly before the other three. The pen starts at operand 6.
constexpr auto kHT_NINE_POINT_CIRCLE = CompileHistoryTemplate<
    "{last}{last-1}{last-2}{point} = {696 kružnica devet točaka}({t1}) {pen 6}">();
// The two {point} on the left are occurrences 0 and 1 of code 6. Until they are patched their
// argument is -1, which is no point index.
constexpr auto kHT_LINE_CONIC_INTERSECTION = CompileHistoryTemplate<
    "{point}{point} = {op0}{op1} {203 presjek} {260 konika} {op2}{op3}{op4}">();
// A conic through five points needs one label more than the operand codes can give: operands 2 to
// 5 name four points, and the fifth is {point} occurrence 2, after the two intersection points.
constexpr auto kHT_LINE_CONIC5_INTERSECTION = CompileHistoryTemplate<
    "{point}{point} = {op0}{op1} {203 presjek} {260 konika}({op2}{op3}{op4}{op5}{point})">();
// {t1} repeats the position as the user typed it, unlike {parameter} in the templates for movable
// points, which follows the point's current value.
constexpr auto kHT_POINT_ON_SEGMENT = CompileHistoryTemplate<
    "{last} {202 na} {189 dužina} {op0}{op1} {179 u} {t1}">();
constexpr auto kHT_POINT_ON_CIRCLE_AT_ANGLE = CompileHistoryTemplate<
    "{last} {202 na} {201 kružnica} {op0}{op1} {179 u} {t1}{199 stupnjevi}">();
constexpr auto kHT_LINE_LINE_INTERSECTION = CompileHistoryTemplate<"{last} = {op0}{op1} {203 presjek} {op2}{op3}">();
constexpr auto kHT_LINE_CIRCLE_INTERSECTION = CompileHistoryTemplate<
    "{point}{point} = {op0}{op1} {203 presjek} {201 kružnica} {op2}{op3}">();
// Also the line of every meeting on the sphere, whose new points are listed in t3.
constexpr auto kHT_LINE_CIRCLE_INTERSECTION_NAMED = CompileHistoryTemplate<
    "{t3} = {op0}{op1} {203 presjek} {op2}{op3}">();
constexpr auto kHT_CIRCLE_CIRCLE_INTERSECTION = CompileHistoryTemplate<
    "{point}{point} = {201 kružnica} {op0}{op1} {203 presjek} {201 kružnica} {op2}{op3}">();
constexpr auto kHT_CIRCLE_CIRCLE_INTERSECTION_NAMED = CompileHistoryTemplate<
    "{t3} = {op0}{op1} {203 presjek} {op2}{op3}">();
// The triangle is in operands 1 to 3; operand 0 is not shown on this line.
constexpr auto kHT_POINT_IN_TRIANGLE = CompileHistoryTemplate<
    "{last} {202 na} {204 trokut} {op1}{op2}{op3} {179 u} ({t1},{t2})">();
constexpr auto kHT_INCENTRE = CompileHistoryTemplate<"{last} = {213 sred. trok. upis. kruž.}({t1})">();
// The word is the first string code here, so SetWord(0, ...) sets it. The vertices are taken from
// text piece 2, not from piece 1 as in the other centre templates nearby.
constexpr auto kHT_POLYGON_CENTROID = CompileHistoryTemplate<"{last} = {word}({t2})">();
constexpr auto kHT_SEGMENTS = CompileHistoryTemplate<"{189 dužina} {op0}{op1} {pen 3}">();
// Both ends are patched points, so the caller decides which of them is named first; the line
// contains no {last} and does not depend on the newest point.
constexpr auto kHT_EXTEND_SEGMENT = CompileHistoryTemplate<"{206 ponovo vučen} {point}{point}">();
constexpr auto kHT_ANGLE_BISECTOR = CompileHistoryTemplate<
    "{217 zraka} {point}{last} {207 prepolovljen kut} {t3} {pen 3}">();
// Operand 0 stands in the middle because it is the vertex: with operands A and B and a last point
// C the angle reads "BAC".
constexpr auto kHT_RAY_AT_ANGLE = CompileHistoryTemplate<"{208 kut} {op1}{op0}{last} = {t1} {pen 3}">();
constexpr auto kHT_PERPENDICULAR = CompileHistoryTemplate<"{op0}{last} {210 okomito na} {t3} {pen 5}">();
// The arc ends are the last two points and its centre the one before them: with last point 12 the
// ends are 11 and 12 and the centre is 10, so the points have to be created in that order. The two
// string literals are joined before compilation, and the blank closing the first one is part of
// the line.
constexpr auto kHT_POINCARE_LINK = CompileHistoryTemplate<
    "{172 luk} {last 2} {168 kroz} {op1}{op2} {171 središte} {last-2}, {210 okomito na} {201 kružnica} "
    "{point}{point}">();
// Writes two lines through operand 0, the first to the last point but one and the second to the
// last point. Both are parallel to the same typed line {t1} and share one pen, stored from operand
// 4.
constexpr auto kHT_HYPERBOLIC_PARALLELS = CompileHistoryTemplate<
    "{op0}{last-1} {209 paralelno s(a)} {t1}; {op0}{last} {209 paralelno s(a)} {t1} {pen 4}">();
constexpr auto kHT_FREE_POINT = CompileHistoryTemplate<"{211 pokretno} {last} = {t3}">();
// Uses a patched {point} rather than {last}, so the line can name a point that is not the newest
// one; kHT_FREE_POINT above takes the last point and prints the coordinates from text piece 3.
constexpr auto kHT_POINT_FROM_COORDINATES = CompileHistoryTemplate<"{point} = ({t1},{t2})">();
constexpr auto kHT_CIRCUMCENTRE = CompileHistoryTemplate<"{last} = {212 sred. trok. opis. kruž.}({t1})">();
constexpr auto kHT_FERMAT_POINT = CompileHistoryTemplate<"{last} = {780 Fermatova točka}({t1})">();
// The Brocard point names itself rather than borrowing the Fermat point's line, which would call it a Fermat
// point in the history.
constexpr auto kHT_BROCARD_POINT = CompileHistoryTemplate<"{last} = {779 Brocardova točka}({t1})">();
constexpr auto kHT_ORTHOCENTRE = CompileHistoryTemplate<"{last} = {778 ortocentar}({t1})">();
// The ratio is written with the last point but one: with operands A and B, that point named C and
// the text 2, it reads "CA:CB = 2".
constexpr auto kHT_APOLLONIUS_CIRCLE = CompileHistoryTemplate<
    "{last}{last-1} {786 Apolonijeva kružnica}({last-1}{op0}:{last-1}{op1} = {t1}) {pen 3}">();
constexpr auto kHT_EQUIDISTANT_CURVE = CompileHistoryTemplate<
    "{701 ekvidistantna krivulja (hipercikl)} ({t1},{op1})">();
// Uses the same string as kHT_CIRCUMCENTRE and adds a pen from operand 4, since this step draws a
// circle as well as its centre.
constexpr auto kHT_CIRCUMCIRCLE = CompileHistoryTemplate<"{last} = {212 sred. trok. opis. kruž.}({t1}) {pen 4}">();
// The centre is a patched {point}, while the three points of contact are taken by position. In
// kHT_INCIRCLE_NO_PEN the centre is taken by position too: with last point 20 it is 17 and the
// contacts are 18, 19 and 20.
constexpr auto kHT_INCIRCLE = CompileHistoryTemplate<
    "{point} = {213 sred. trok. upis. kruž.}({t1}); {214 diralište}{last-2}, {last-1}, {last} {pen 6}">();
constexpr auto kHT_INCIRCLE_NO_PEN = CompileHistoryTemplate<
    "{last-3} = {213 sred. trok. upis. kruž.}({t1}); {214 diralište}{last-2}, {last-1}, {last}">();
// Has the same places as kHT_INCIRCLE, the centre as {point} occurrence 0 and the pen at operand
// 6; only the first string differs.
constexpr auto kHT_EXCIRCLE = CompileHistoryTemplate<
    "{point} = {296 ekscentar}({t1}); {214 diralište}{last-2}, {last-1}, {last} {pen 6}">();
constexpr auto kHT_EXCIRCLE_NO_PEN = CompileHistoryTemplate<
    "{last-3} = {296 ekscentar}({t1}); {214 diralište}{last-2}, {last-1}, {last}">();
// Operand 2 is the outside point and is repeated before each contact, so every tangent reads as a
// pair of labels; operands 0 and 1 name the circle.
constexpr auto kHT_TANGENTS_FROM_POINT = CompileHistoryTemplate<
    "{op2}{last},{op2}{last-1} {215 tangenta na} {op0}{op1} {pen 4}">();
// Operand 1 appears twice because the point of contact is also the point that defines the circle
// together with operand 0.
constexpr auto kHT_TANGENT_AT_POINT = CompileHistoryTemplate<"{op1}{last} {215 tangenta na} {op0}{op1} {pen 3}">();
// Each {circle} is code 18 with argument -1 until SetArgument(18, 0, ...) and SetArgument(18, 1,
// ...) give the circle numbers. The description comes from the render hooks; with the default ones
// the brackets stay empty.
constexpr auto kHT_COMMON_TANGENTS = CompileHistoryTemplate<
    "{last}{last-1},{last-2}{last-3} {215 tangenta na} ({circle}) {140 i} {201 kružnica} ({circle})">();
constexpr auto kHT_HOROCYCLE = CompileHistoryTemplate<"{702 horocikl} ({t1},{op3})">();
constexpr auto kHT_COMMON_PERPENDICULAR = CompileHistoryTemplate<
    "{point}{last} {210 okomito na} {t1}, {t2} {pen 3}">();
// The deleted label is read from the step's text, not from the point tables, so the line does not
// depend on the point still being there when it is rendered. The line and circle deletions below
// work in the same way.
constexpr auto kHT_DELETE_POINT = CompileHistoryTemplate<"{218 brisanje točke}: {t1}">();
constexpr auto kHT_DELETE_LINE = CompileHistoryTemplate<"{219 brisanje pravca}: {t1}">();
constexpr auto kHT_DELETE_CIRCLE = CompileHistoryTemplate<"{220 brisanje kružnice}: {t1}">();
constexpr auto kHT_DELETE_ALL_SEGMENTS = CompileHistoryTemplate<"{223 sve dužine izbrisane}">();
// The two blanks before {t2} are both printed, since each character outside braces becomes a code.
// The moved points in piece 2 come before the factor in piece 1.
constexpr auto kHT_TRANSLATION = CompileHistoryTemplate<"{new, at most 5} = {221 pomak}  {t2} ({t1})*{op0}{op1}">();
// Names operands 0 and 1 as an axis, where the plain translation multiplies the vector between
// them by the typed factor.
constexpr auto kHT_TRANSLATION_HYPERBOLIC = CompileHistoryTemplate<
    "{new, at most 5} = {221 pomak}  {t2}; {122 os} {op0}{op1}">();
// The bar inside {224 ...} is only part of the reader's text, because a placeholder that starts
// with a number is read up to its first blank. The bar between {199 stupnjevi} and {t2} stands
// outside braces and is printed.
constexpr auto kHT_ROTATE_DILATE = CompileHistoryTemplate<
    "{new, at most 5} = {224 okreni | ra(stegni)}  {t3} ({t1} {199 stupnjevi} | {t2}) {171 središte} "
    "{op0}">();
constexpr auto kHT_REFLECTION = CompileHistoryTemplate<
    "{new, at most 5} = {225 zrcali}  {t2} {226 u zrcalu} {op0}{op1}">();
constexpr auto kHT_INVERSION = CompileHistoryTemplate<
    "{new, at most 5} = {227 obrni} {t3} {228 u kružnicu} {op0}{op1}">();
// The two existing vertices are operands 1 and 2; {new} lists the points added to them, so its
// count is not the number printed in the brackets.
constexpr auto kHT_REGULAR_POLYGON_ON_SEGMENT = CompileHistoryTemplate<
    "{op1}{op2}{new} = {181 pravilan mnogokut} ({n}) {pen 4}">();
constexpr auto kHT_GLIDE_REFLECTION_HYPERBOLIC = CompileHistoryTemplate<
    "{new, at most 5} = {221 pomak}  {t2}; {122 os} {op0}{op1}; {140 i} {225 zrcali} {op0}{op1}">();
// Joins the translation and the reflection in one line, with the same two operands serving first
// as the vector and then as the mirror.
constexpr auto kHT_GLIDE_REFLECTION = CompileHistoryTemplate<
    "{new, at most 5} = {221 pomak}  {t2} ({t1})*{op0}{op1}; {140 i} {225 zrcali} {op0}{op1}">();
// The arrow "==>" is three ordinary character codes. Operands 0 and 1 are the segment of the copy
// and operands 2 and 3 the one it is attached to, so swapping the pairs would reverse the meaning.
constexpr auto kHT_ATTACH_COPY = CompileHistoryTemplate<
    "{new, at most 12} = {229 pripoji} {197 kopiraj}({t1}) {161 s(a)} {op0}{op1} ==> {op2}{op3}">();
// Colour, width and style are separate patched places instead of a {pen k}. The patched values are
// shown as they are, without the one that Pen adds, so a value taken from a stored pen needs that
// one added first.
constexpr auto kHT_SET_ATTRIBUTES = CompileHistoryTemplate<
    "{172 luk} ({146 boja} {colour}, {230 debljina} {n}, {231 stil} {line style}): {t1}">();
// Puts two patched points and "..." before the last two points, which shows the first and last
// circle of a long row. kHT_CIRCLES_IN_SQUARE has only the last two and therefore no point to
// patch.
constexpr auto kHT_CIRCLES_IN_SQUARE_SHORT = CompileHistoryTemplate<
    "{point}{point}...{last 2} = {n}x{n} {233 kružnice složene u kvadrat} ({t1}) {pen 4}">();
constexpr auto kHT_CIRCLES_IN_SQUARE = CompileHistoryTemplate<
    "{last 2} = {n}x{n} {233 kružnice složene u kvadrat} ({t1}) {pen 4}">();
constexpr auto kHT_CIRCLES_IN_TRIANGLE = CompileHistoryTemplate<
    "{last 2} = {234 kružnice složene u trokut} ({t1}) {pen 4}">();
constexpr auto kHT_CIRCLES_IN_TRIANGLE_SHORT = CompileHistoryTemplate<
    "{point}{point}...{last 2} = {234 kružnice složene u trokut} ({t1}) {pen 4}">();
// The six {point} are occurrences 0 to 5 from left to right: the first pair stands before the
// bracket, then come the first and the last circle of the ring. The template has 37 codes, well
// below the 96 that a PatchedTemplate holds.
constexpr auto kHT_CIRCLE_RING = CompileHistoryTemplate<
    "{point}{point}({point}{point},...,{point}{point}) = {word} ({n},{t1},{t2}) {pen 4}">();
constexpr auto kHT_CIRCLE_RING_NO_PEN = CompileHistoryTemplate<
    "{point}{point}({point}{point},...,{point}{point}) = {word} ({n},{t1},{t2})">();
// Both triangles are named by text pieces, the new one by piece 2 and the given one by piece 1, so
// the executor has to fill in piece 2 before rendering.
constexpr auto kHT_POLAR_TRIANGLE = CompileHistoryTemplate<"{t2} = {253 polarni trokut}({t1}) {pen 4}">();
// The seven intersections from here to kHT_HOROCYCLE_EQUIDISTANT_INTERSECTION share one form: two
// patched points, the first curve named by piece 2 and the second by piece 3. The pieces must
// follow the order of the curve words; swapped pieces would give each curve the other's name.
constexpr auto kHT_LINE_EQUIDISTANT_INTERSECTION = CompileHistoryTemplate<
    "{point}{point} = {216 pravac} {t2} {203 presjek} {701 ekvidistantna krivulja (hipercikl)} {t3}">();
constexpr auto kHT_CIRCLE_EQUIDISTANT_INTERSECTION = CompileHistoryTemplate<
    "{point}{point} = {201 kružnica} {t2} {203 presjek} {701 ekvidistantna krivulja (hipercikl)} {t3}">();
constexpr auto kHT_EQUIDISTANT_EQUIDISTANT_INTERSECTION = CompileHistoryTemplate<
    "{point}{point} = {701 ekvidistantna krivulja (hipercikl)} {t2} {203 presjek} "
    "{701 ekvidistantna krivulja (hipercikl)} {t3}">();
constexpr auto kHT_HOROCYCLE_HOROCYCLE_INTERSECTION = CompileHistoryTemplate<
    "{point}{point} = {702 horocikl} {t2} {203 presjek} {702 horocikl} {t3}">();
constexpr auto kHT_LINE_HOROCYCLE_INTERSECTION = CompileHistoryTemplate<
    "{point}{point} = {216 pravac} {t2} {203 presjek} {702 horocikl} {t3}">();
constexpr auto kHT_CIRCLE_HOROCYCLE_INTERSECTION = CompileHistoryTemplate<
    "{point}{point} = {201 kružnica} {t2} {203 presjek} {702 horocikl} {t3}">();
constexpr auto kHT_HOROCYCLE_EQUIDISTANT_INTERSECTION = CompileHistoryTemplate<
    "{point}{point} = {702 horocikl} {t2} {203 presjek} {701 ekvidistantna krivulja (hipercikl)} {t3}">();
// Repeats the notation of kHT_RANDOM_POINT_ON_SEGMENT; the table lists the two under different
// steps.
constexpr auto kHT_MOVABLE_POINT_ON_SEGMENT = CompileHistoryTemplate<
    "{211 pokretno} {last} {179 u} {parameter} {202 na} {189 dužina} {op0}{op1}">();
constexpr auto kHT_MOVABLE_POINT_ON_CIRCLE = CompileHistoryTemplate<
    "{211 pokretno} {last} {179 u} {parameter} {202 na} {201 kružnica} {op0}{op1}">();
// {word} is string occurrence 1, not 0, because the fixed {202 na} comes first. Patching
// occurrence 0 would replace that word and leave the conic unnamed.
constexpr auto kHT_POINT_ON_CONIC = CompileHistoryTemplate<
    "{last} {202 na} {word}({op1}{op2}{op3}) {179 u} {t1}">();
constexpr auto kHT_POINT_ON_POLYGON = CompileHistoryTemplate<"{last} {202 na} {t1} ({t2})">();
// The curve is named by text piece 3 here, but by piece 2 in kHT_MOVABLE_POINT_ON_HOROCYCLE.
constexpr auto kHT_MOVABLE_POINT_ON_EQUIDISTANT = CompileHistoryTemplate<
    "{211 pokretno} {last} {179 u} {parameter} {202 na} {701 ekvidistantna krivulja (hipercikl)} {t3}">();
constexpr auto kHT_VECTOR_SUM = CompileHistoryTemplate<"{point}{last} = {652 vektorski zbroj}({t1})">();
constexpr auto kHT_MOVABLE_POINT_ON_HOROCYCLE = CompileHistoryTemplate<
    "{211 pokretno} {last} {179 u} {parameter} {202 na} {702 horocikl} {t2}">();
// {pen 8} reads operands 8, 9 and 10, behind the points of the tangents and the conic. Pen prints
// nothing if the step has no operand 10.
constexpr auto kHT_CONIC_TANGENTS_FROM_POINT = CompileHistoryTemplate<
    "{op2}{last},{op2}{last-1} {word} {op3}{op4}{op5} {pen 8}">();
// Operands 3 to 5 name three points of the conic, and the fourth and fifth are {point} occurrences
// 0 and 1, since no label code reaches past operand 5.
constexpr auto kHT_CONIC5_TANGENTS_FROM_POINT = CompileHistoryTemplate<
    "{op2}{last},{op2}{last-1} {word}({op3}{op4}{op5}{point}{point}) {pen 8}">();
constexpr auto kHT_PYRAMID_OVER_2D_BASE = CompileHistoryTemplate<
    "{new, at most 12}{291 piramida}{855 (2D Quelmar)}">();
constexpr auto kHT_CUBE = CompileHistoryTemplate<
    "{last 8} = {1001 pravilan heksaedar (kocka)}; {700 duljina brida} {t1}">();
// The same fixed word {137 kod} is used twice between the three edge lengths, so the strings of
// this line are occurrences 0 to 2.
constexpr auto kHT_CUBOID = CompileHistoryTemplate<
    "{last 8} = {739 kvadar (kutija)} {t1} {137 kod} {t2} {137 kod} {t3}">();
// {t} joins all three text pieces, so a length that was split over the pieces is printed whole.
constexpr auto kHT_TETRAHEDRON = CompileHistoryTemplate<"{last 4} = {740 tetraedar}; {163 duljina} {t}">();
// A prism has twice as many vertices as its base. For a six-sided one the label count is 12 and
// the printed number 6; with seven sides 14 points are new, and the list stops at 12 and adds
// "...".
constexpr auto kHT_PRISM = CompileHistoryTemplate<
    "{new, at most 12} = {n}-{292 prizma}; {700 duljina brida} {t1}; {741 visina} {t2}">();
// The height is left out in favour of a remark in brackets, because in an Archimedean prism it
// equals the edge already shown.
constexpr auto kHT_PRISM_ARCHIMEDEAN = CompileHistoryTemplate<
    "{new, at most 12} = {n}-{292 prizma}; {700 duljina brida} {t1} ({848 Arhimedovi})">();
constexpr auto kHT_PYRAMID = CompileHistoryTemplate<
    "{new, at most 12} = {n}-{291 piramida}; {700 duljina brida} {t1}; {741 visina} {t2}">();
constexpr auto kHT_PYRAMID_SLANTED = CompileHistoryTemplate<
    "{new, at most 12} = {n}-{291 piramida}; {700 duljina brida} {t1}; {742 nakošenost} {741 visina} {t2}">();
// There is one template for each number of operands from three to five, because an operand code
// has no argument that could switch it off. Each {op} prints the label of the point with the
// operand's number, not the number itself.
constexpr auto kHT_VERTEX_CONFIGURATION_3 = CompileHistoryTemplate<
    "{point} = {743 određen vrhovima}({op1},{op2},{op3})">();
constexpr auto kHT_VERTEX_CONFIGURATION_4 = CompileHistoryTemplate<
    "{point} = {743 određen vrhovima}({op1},{op2},{op3},{op4})">();
constexpr auto kHT_VERTEX_CONFIGURATION_5 = CompileHistoryTemplate<
    "{point} = {743 određen vrhovima}({op1},{op2},{op3},{op4},{op5})">();
constexpr auto kHT_RANDOM_PRISM = CompileHistoryTemplate<"{new, at most 12} = {n}-{292 prizma}">();
constexpr auto kHT_REGULAR_POLYGON_3D = CompileHistoryTemplate<
    "{new} = {181 pravilan mnogokut}({n}; {163 duljina} {t1})">();
// {word} is the only string here and so occurrence 0; the two {n} are occurrences 0 and 1 of the
// number code.
constexpr auto kHT_SPHERE_APPROXIMATION = CompileHistoryTemplate<"{new, at most 5} = {word}({n},{n},{t1})">();
// The eight vertices are operand 0 and the last seven points. The third edge runs from operand 5
// to a further point, which must be patched into {point} because the label codes end at operand 5.
constexpr auto kHT_PARALLELEPIPED = CompileHistoryTemplate<
    "{op0}{last 7} = {695 paralelopiped}({op0}+({t1})*{op1}{op2}+({t2})*{op3}{op4}+({t3})*{op5}{point})">();
// Shows the radii from text pieces 1 and 3; piece 2 does not appear on this line.
constexpr auto kHT_CONE_CYLINDER_FRUSTUM = CompileHistoryTemplate<
    "{point}{point} = {764 krnji stožac} {763 os}; {169 polumjer} {t1}; {169 polumjer} {t3}">();
constexpr auto kHT_SPHERE_IN_CONE = CompileHistoryTemplate<
    "{744 sfera} {last-1}{op0} {768 upisan(a) u stožac} {op0}{op1}">();
constexpr auto kHT_DANDELIN_SPHERE = CompileHistoryTemplate<
    "{744 sfera} {last-1}{op0} {768 upisan(a) u stožac} {op0}{op1}">();
constexpr auto kHT_SPHERE_CENTRE_RADIUS = CompileHistoryTemplate<
    "{point}{point} = {744 sfera}; {169 polumjer} {t1}">();
constexpr auto kHT_CIRCUMSCRIBED_SPHERE = CompileHistoryTemplate<
    "{last} = {212 sred. trok. opis. kruž.} {101 od} {op0}{op1}{op2}{op3}">();
constexpr auto kHT_HEMISPHERE = CompileHistoryTemplate<"{last-2}{last} = {745 hemisfera}; {169 polumjer} {t1}">();
// The four contacts are listed as last-1, last-2, last-3 and then last. With last point 20 that is
// 19, 18, 17, 20, so the listing does not follow the order of the point numbers.
constexpr auto kHT_INSCRIBED_SPHERE = CompileHistoryTemplate<
    "{point} = {213 sred. trok. upis. kruž.} {101 od} {op0}{op1}{op2}{op3}; {214 diralište} {179 u} "
    "{last-1}{last-2}{last-3}{last}">();
// Each of the three sphere stacks has a pair of templates. The first names only the last two
// points and needs no patch; the one ending in _SHORT puts two patched points and "..." before
// them.
constexpr auto kHT_SPHERES_SQUARE_PYRAMID = CompileHistoryTemplate<
    "{last 2} = {751 kvadratska piramida od sfera}; {169 polumjer} {t1}">();
constexpr auto kHT_SPHERES_SQUARE_PYRAMID_SHORT = CompileHistoryTemplate<
    "{point}{point}...{last 2} = {751 kvadratska piramida od sfera}; {169 polumjer} {t1}">();
constexpr auto kHT_SPHERES_TRIANGULAR_PYRAMID = CompileHistoryTemplate<
    "{last 2} = {752 sfere složene u trokutsku piramidu}; {169 polumjer} {t1}">();
constexpr auto kHT_SPHERES_TRIANGULAR_PYRAMID_SHORT = CompileHistoryTemplate<
    "{point}{point}...{last 2} = {752 sfere složene u trokutsku piramidu}; {169 polumjer} {t1}">();
constexpr auto kHT_SPHERES_CUBE = CompileHistoryTemplate<
    "{last 2} = {753 sfere složene u kocku}; {169 polumjer} {t1}">();
constexpr auto kHT_SPHERES_CUBE_SHORT = CompileHistoryTemplate<
    "{point}{point}...{last 2} = {753 sfere složene u kocku}; {169 polumjer} {t1}">();
// The sphere is written with operand 0, then operand 2, then operand 1 in brackets, so the order
// on the line is not the order in the step.
constexpr auto kHT_POINT_LATITUDE_LONGITUDE = CompileHistoryTemplate<
    "{last} {179 u} {746 latituda} {t1}; {747 longituda} {t2}; {744 sfera} {op0}{op2}({op1})">();
// The patched points and "..." show only the ends of a long list, while kHT_CUBE_PYRAMID lists all
// new points through a patched count. In both, the word is string occurrence 0.
constexpr auto kHT_CUBE_PYRAMID_SHORT = CompileHistoryTemplate<
    "{point}{point}...{last 2} = {word}; {700 duljina brida} {t1}">();
constexpr auto kHT_CUBE_PYRAMID = CompileHistoryTemplate<"{new} = {word}; {700 duljina brida} {t1}">();
constexpr auto kHT_LINE_PLANE_INTERSECTION = CompileHistoryTemplate<
    "{last} = {216 pravac} {t1} {203 presjek} {749 ravnina} {t2}">();
// Names two intersection points and so needs both of them to be the newest points;
// kHT_LINE_SPHERE_INTERSECTION names only the last one.
constexpr auto kHT_LINE_SPHERE_INTERSECTION_TWO = CompileHistoryTemplate<
    "{last} {140 i} {last-1} = {216 pravac} {t1} {203 presjek}">();
constexpr auto kHT_LINE_SPHERE_INTERSECTION = CompileHistoryTemplate<
    "{last} = {216 pravac} {t1} {203 presjek} {744 sfera} {t2}">();
constexpr auto kHT_SPHERE_SPHERE_INTERSECTION = CompileHistoryTemplate<
    "{last-1}{last} = ({744 sfera} {t1}) {203 presjek} ({744 sfera} {t2})">();
constexpr auto kHT_SPHERE_CYLINDER_INTERSECTION = CompileHistoryTemplate<
    "({744 sfera} {t1}) {203 presjek} ({750 valjak} {t2})">();
constexpr auto kHT_LINE_DISK_INTERSECTION = CompileHistoryTemplate<"{last} = {216 pravac} {t1} {203 presjek}">();
constexpr auto kHT_LINE_SURFACE_INTERSECTION = CompileHistoryTemplate<
    "{point}{point} = ({216 pravac} {t1}) {203 presjek}">();
constexpr auto kHT_ADD_OR_DELETE_FACE = CompileHistoryTemplate<"{754 briši} {189 dužina} {t1}">();
constexpr auto kHT_FACE_COLOUR = CompileHistoryTemplate<"{289 strana poliedra} {t1} {146 boja} {t2}">();
// Compiles to 32, 5, 124, 21, 0, -1. The blank before the closing brace belongs to the placeholder
// and is not printed, so a gap between word and colour can only come from the string itself. In
// kHT_TRACE_COLOUR the gap is a code of the template.
constexpr auto kHT_FILL_COLOUR = CompileHistoryTemplate<" {124 ispuna }{colour}">();
constexpr auto kHT_WHITE_FACES = CompileHistoryTemplate<"{756 oboji sve strane u bijelo}">();
constexpr auto kHT_OPAQUE_FACES = CompileHistoryTemplate<"{760 neprozirno}">();
constexpr auto kHT_TRACE_COLOUR = CompileHistoryTemplate<" {125 trag} {colour}">();
constexpr auto kHT_ALL_FACES_VISIBLE = CompileHistoryTemplate<"{757 učini sve strane vidljivima}">();
constexpr auto kHT_DIVIDED_FACE = CompileHistoryTemplate<"{761 djeljiva strana} {t1}; {171 središte}: {t2}">();
constexpr auto kHT_SPHERE_DISK_INTERSECTION = CompileHistoryTemplate<
    "({744 sfera} {t1}) {203 presjek} ({748 disk} {t2}) = {last 3}">();
constexpr auto kHT_SCALED_COPY_3D = CompileHistoryTemplate<
    "{new, at most 12} = {197 kopiraj}({t2}) {198 uvećano} {t1}">();
// The three relative-point templates take one, two or three typed values, and each further value
// brings one more reference point, starting at operand 1.
constexpr auto kHT_POINT_RELATIVE_3D_1 = CompileHistoryTemplate<"{last} {179 u} {t1} {770 u odnosu na} {op1}{op2}">();
constexpr auto kHT_POINT_RELATIVE_3D_2 = CompileHistoryTemplate<
    "{last} {179 u} ({t1},{t2}) {770 u odnosu na} {op1}{op2}{op3}">();
constexpr auto kHT_POINT_RELATIVE_3D_3 = CompileHistoryTemplate<
    "{last} {179 u} ({t1},{t2},{t3}) {770 u odnosu na} {op1}{op2}{op3}{op4}">();
// The point from which the perpendicular is dropped is operand 2 here and operand 3 in
// kHT_FOOT_ON_PLANE, so the two templates cannot stand in for each other by changing a word.
constexpr auto kHT_FOOT_ON_LINE_3D = CompileHistoryTemplate<
    "{last} = {771 nožište visine iz} {op2} {210 okomito na} {t3}">();
constexpr auto kHT_FOOT_ON_PLANE = CompileHistoryTemplate<
    "{last} = {771 nožište visine iz} {op3} {210 okomito na} {749 ravnina} {t3}">();
// Operand 1 is used for both the radius and the normal. The second literal begins with a blank,
// which keeps the typed angle apart from the word for degrees.
constexpr auto kHT_POINT_ON_CIRCLE_3D = CompileHistoryTemplate<
    "{last} {202 na} {201 kružnica} ({169 polumjer} {op1}{op3}, {210 okomito na} {op1}{op2}) {179 u} {t1}"
    " {199 stupnjevi}">();
// The coordinates come from the render hooks, not from the step. The default hooks append none,
// and the line then ends after the word before them.
constexpr auto kHT_FREE_POINT_3D = CompileHistoryTemplate<"{211 pokretno} {last} {179 u} {coordinates}">();
constexpr auto kHT_POINT_XYZ = CompileHistoryTemplate<"{last} = ({t1},{t2},{t3})">();
constexpr auto kHT_LISTED_VERTICES = CompileHistoryTemplate<"{n} {854 vrhovi popisani}">();
constexpr auto kHT_PLANE_NORMAL = CompileHistoryTemplate<"{op1}{last} = {653 okomica na ravninu}({t3},{t1})">();
constexpr auto kHT_TRANSLATE_ALONG_NORMAL = CompileHistoryTemplate<
    "{new, at most 5} = {221 pomak}  {t2} {t1} {777 udalji od ravnine} {op0}{op1}{op2}">();
constexpr auto kHT_DILATE_3D = CompileHistoryTemplate<
    "{new, at most 5} = {772 ra(stegni)}  {t2}({t1}), {171 središte} {op0}">();
constexpr auto kHT_TRANSLATION_3D = CompileHistoryTemplate<
    "{new, at most 5} = {221 pomak}  {t2} ({t1})*{op0}{op1}">();
// The four rotation templates differ only in how they describe the axis: a typed line, the normal
// of a circle, or a direction from a circle's centre to a midpoint or a point.
constexpr auto kHT_ROTATION_3D_AXIS = CompileHistoryTemplate<
    "{new, at most 5} = {773 rotiraj}  {t2} {t1} {199 stupnjevi}; {763 os} {t3}">();
constexpr auto kHT_ROTATION_3D_NORMAL = CompileHistoryTemplate<
    "{new, at most 5} = {773 rotiraj}  {t2} {t1} {199 stupnjevi}; {763 os} {210 okomito na} {t3} {179 u} "
    "{212 sred. trok. opis. kruž.}">();
// "{{" and "}}" print one brace each, so the axis appears as "{(...)->(...)}". Three braces in a
// row would read as a printed brace followed by a placeholder.
constexpr auto kHT_ROTATION_3D_SPHERE_MIDPOINT = CompileHistoryTemplate<
    "{new, at most 5} = {773 rotiraj}  {t2} {t1} {199 stupnjevi}; {763 os} {{("
    "{212 sred. trok. opis. kruž.} {t3})->({762 središte} {op1}{op2})}}">();
// In "{op1}}}" the first closing brace ends the placeholder and the other two make one printed
// brace; the compiler looks for the nearest closing brace after the opening one.
constexpr auto kHT_ROTATION_3D_SPHERE_POINT = CompileHistoryTemplate<
    "{new, at most 5} = {773 rotiraj}  {t2} {t1} {199 stupnjevi}; {763 os} {{("
    "{212 sred. trok. opis. kruž.} {t3})->{op1}}}">();
constexpr auto kHT_REFLECTION_3D = CompileHistoryTemplate<
    "{new, at most 5} = {225 zrcali}  {t2} {226 u zrcalu} {op0}{op1}{op2}">();
// The next template has the same notation but belongs to another step; a change of wording has to
// be made in both if the lines are to stay alike.
constexpr auto kHT_CUT_REMOVE_SIDE = CompileHistoryTemplate<
    "{775 ukloni vrhove sa} {t3} {776 na istoj strani ravnine kao} {op3}">();
constexpr auto kHT_CUT_REMOVE_SIDE_EQUATION = CompileHistoryTemplate<
    "{775 ukloni vrhove sa} {t3} {776 na istoj strani ravnine kao} {op3}">();
// The fixed {229 pripoji} is string occurrence 0, so the two patched words are occurrences 1 and
// 2. The points of the target, operands 0 to 2, are printed after those of the attached polygon,
// operands 3 to 5.
constexpr auto kHT_ATTACH_POLYGON_3D = CompileHistoryTemplate<
    "{new, at most 12} = {229 pripoji} {t1} {word} {op3}{op4}{op5} {word} {op0}{op1}{op2}">();
constexpr auto kHT_REGULAR_POLYGON_ON_EDGE_3D = CompileHistoryTemplate<
    "{op0}{op1}{new, at most 12}|{op0}{op1}{op2} = {t1}">();
// The digits behind the radius words are literal characters; outside braces only 0, 1 and 2 are
// allowed as digits. The six points are occurrences 0 to 5: the axis, the first radius, the second
// radius. The literals are split inside the last pair, which still prints without a gap.
constexpr auto kHT_DESCRIBE_FRUSTUM = CompileHistoryTemplate<
    "{764 krnji stožac} ({763 os} {point}{point}, {169 polumjer}1 {point}{point}, {169 polumjer}2 {point}"
    "{point})">();
constexpr auto kHT_DESCRIBE_SPHERE = CompileHistoryTemplate<"{744 sfera} {point}{point}">();
// {real 2} is the third number of the array handed to RenderHistoryTemplate; with fewer than three
// the height stays blank.
constexpr auto kHT_DESCRIBE_SPHERICAL_SEGMENT = CompileHistoryTemplate<
    "{744 sfera} {189 dužina} ({763 os} = {point}{point}, {741 visina} = {real 2})">();
constexpr auto kHT_DESCRIBE_DISK = CompileHistoryTemplate<
    "{748 disk} ({169 polumjer} {point}{point}, {210 okomito na} {point}{point})">();
constexpr auto kHT_DESCRIBE_LATITUDE_CIRCLE = CompileHistoryTemplate<
    "{point} = {201 kružnica} ({746 latituda} {real 2}, {744 sfera} {point}{point})">();
// Five points have to be patched, occurrences 0 to 4: the two of the meridian, then the two of the
// sphere, then the one in brackets.
constexpr auto kHT_DESCRIBE_MERIDIAN = CompileHistoryTemplate<
    "{point}{point} = {766 meridijan} ({747 longituda} {real 2}, {744 sfera} {point}{point}({point}))">();
constexpr auto kHT_DESCRIBE_GREAT_CIRCLE = CompileHistoryTemplate<
    "{767 velika kružnica} ({point}{point}, {171 središte} {point})">();
// The cylinder's radius is real 1 and the sphere's is real 0, so the array is not in the order of
// the line. Points 0 and 1 belong to the cylinder and point 2 to the sphere.
constexpr auto kHT_DESCRIBE_CYLINDER_SPHERE_CURVE = CompileHistoryTemplate<
    "{750 valjak} ({point}{point}, {169 polumjer} {real 1}) {203 presjek} {744 sfera} ({point}, "
    "{169 polumjer} {real 0})">();
// The centre is occurrence 0 of {point}, followed by the two vertices as 1 and 2.
constexpr auto kHT_DESCRIBE_ELLIPSE = CompileHistoryTemplate<
    "{165 elipsa} ({171 središte} {point}; {733 vrhovi} {point}{point})">();

// Takes the compiled template by reference, because the view points into its array; a copy passed
// by value would be gone when the function returns. The kHT_ constants have static lifetime, so
// the stored pointers stay valid.
template <std::size_t N>
constexpr HistoryTemplate Words(const CompiledHistoryTemplate<N>& compiled) {
  return compiled.View();
}

// GetHistoryTemplate uses the id as the row index, so the rows must stand in the order of the ids.
// A step can occur in several rows, as 55 does in three, so a step number alone does not pick a
// template; the executor asks by id.
constexpr HistoryTemplateEntry kTable[] = {
    {HT_POLYHEDRON, "BuildPolyhedronFromTable", {0}, Words(kHT_POLYHEDRON)},
    {HT_POLYHEDRON_MIRRORED, "BuildPolyhedronFromTable", {0}, Words(kHT_POLYHEDRON_MIRRORED)},
    {HT_CUT_BY_EQUATION, "CutByPlane", {0}, Words(kHT_CUT_BY_EQUATION)},
    {HT_CUT_BY_PLANE, "CutByPlane", {0}, Words(kHT_CUT_BY_PLANE)},
    {HT_CUT_BY_PERPENDICULAR_PLANE, "CutByPlane", {0}, Words(kHT_CUT_BY_PERPENDICULAR_PLANE)},
    {HT_CUT_BY_PARALLEL_PLANE, "CutByPlane", {0}, Words(kHT_CUT_BY_PARALLEL_PLANE)},
    {HT_TILING_SEED_33344, "", {11}, Words(kHT_TILING_SEED_33344)},
    {HT_TILING_SEED_3636, "", {12}, Words(kHT_TILING_SEED_3636)},
    {HT_TILING_SEED_333333, "", {13}, Words(kHT_TILING_SEED_333333)},
    {HT_TILING_SEED_HEXAGONAL, "", {14}, Words(kHT_TILING_SEED_HEXAGONAL)},
    {HT_TILING_SEED_488, "", {15}, Words(kHT_TILING_SEED_488)},
    {HT_TILING_SEED_4444, "", {16}, Words(kHT_TILING_SEED_4444)},
    {HT_TILING_SEED_4612, "", {17}, Words(kHT_TILING_SEED_4612)},
    {HT_TILING_SEED_3464, "", {18}, Words(kHT_TILING_SEED_3464)},
    {HT_TILING_SEED_31212, "", {19}, Words(kHT_TILING_SEED_31212)},
    {HT_TILING_SEED_33434, "", {20}, Words(kHT_TILING_SEED_33434)},
    {HT_TILING_SEED_33336, "", {21}, Words(kHT_TILING_SEED_33336)},
    {HT_TILING_SEED_RECTANGULAR, "", {22}, Words(kHT_TILING_SEED_RECTANGULAR)},
    {HT_HYPERBOLIC_TILING_SEED, "", {30}, Words(kHT_HYPERBOLIC_TILING_SEED)},
    {HT_SPHERICAL_TILING, "", {31}, Words(kHT_SPHERICAL_TILING)},
    {HT_TRIANGLE_FROM_DATA, "", {50, 51, 52, 53, 67}, Words(kHT_TRIANGLE_FROM_DATA)},
    {HT_RANDOM_CIRCLE, "", {54}, Words(kHT_RANDOM_CIRCLE)},
    {HT_REGULAR_POLYGON, "", {55}, Words(kHT_REGULAR_POLYGON)},
    {HT_STAR_POLYGON, "", {55}, Words(kHT_STAR_POLYGON)},
    {HT_REGULAR_POLYGON_HYPERBOLIC, "", {55}, Words(kHT_REGULAR_POLYGON_HYPERBOLIC)},
    {HT_QUADRILATERAL_FROM_SAS, "", {56, 58, 63}, Words(kHT_QUADRILATERAL_FROM_SAS)},
    {HT_RANDOM_TRAPEZOID, "", {57}, Words(kHT_RANDOM_TRAPEZOID)},
    {HT_RANDOM_PARALLELOGRAM, "", {59}, Words(kHT_RANDOM_PARALLELOGRAM)},
    {HT_RANDOM_TRIANGLE, "", {60}, Words(kHT_RANDOM_TRIANGLE)},
    {HT_RANDOM_RIGHT_TRIANGLE, "", {61}, Words(kHT_RANDOM_RIGHT_TRIANGLE)},
    {HT_RANDOM_POLYGON, "", {62}, Words(kHT_RANDOM_POLYGON)},
    {HT_SEGMENT_LENGTH_DIRECTION, "", {64}, Words(kHT_SEGMENT_LENGTH_DIRECTION)},
    {HT_SEGMENT_LENGTH, "", {64}, Words(kHT_SEGMENT_LENGTH)},
    {HT_RANDOM_KITE, "", {65}, Words(kHT_RANDOM_KITE)},
    {HT_GRID, "", {66}, Words(kHT_GRID)},
    {HT_TRIANGLE_HL, "", {50, 51, 52, 53, 67}, Words(kHT_TRIANGLE_HL)},
    {HT_RANDOM_ISOSCELES_TRAPEZOID, "", {71}, Words(kHT_RANDOM_ISOSCELES_TRAPEZOID)},
    {HT_RANDOM_RECTANGLE, "", {72}, Words(kHT_RANDOM_RECTANGLE)},
    {HT_RANDOM_ISOSCELES_TRIANGLE, "", {73}, Words(kHT_RANDOM_ISOSCELES_TRIANGLE)},
    {HT_RANDOM_RHOMBUS, "", {75}, Words(kHT_RANDOM_RHOMBUS)},
    {HT_RANDOM_POINT_ON_SEGMENT, "", {81}, Words(kHT_RANDOM_POINT_ON_SEGMENT)},
    {HT_RANDOM_POINT_ON_CIRCLE, "", {82}, Words(kHT_RANDOM_POINT_ON_CIRCLE)},
    {HT_SCALED_COPY, "", {90}, Words(kHT_SCALED_COPY)},
    {HT_CIRCLE_CENTRE_POINT, "", {91}, Words(kHT_CIRCLE_CENTRE_POINT)},
    {HT_CIRCLE_CENTRE_RADIUS, "", {92}, Words(kHT_CIRCLE_CENTRE_RADIUS)},
    {HT_ARC_CENTRE_ENDS, "", {93}, Words(kHT_ARC_CENTRE_ENDS)},
    {HT_ARC_CENTRE_ANGLE, "", {94}, Words(kHT_ARC_CENTRE_ANGLE)},
    {HT_NINE_POINT_CIRCLE, "", {99}, Words(kHT_NINE_POINT_CIRCLE)},
    {HT_LINE_CONIC_INTERSECTION, "", {100}, Words(kHT_LINE_CONIC_INTERSECTION)},
    {HT_LINE_CONIC5_INTERSECTION, "", {100}, Words(kHT_LINE_CONIC5_INTERSECTION)},
    {HT_POINT_ON_SEGMENT, "", {101}, Words(kHT_POINT_ON_SEGMENT)},
    {HT_POINT_ON_CIRCLE_AT_ANGLE, "", {102}, Words(kHT_POINT_ON_CIRCLE_AT_ANGLE)},
    {HT_LINE_LINE_INTERSECTION, "", {103}, Words(kHT_LINE_LINE_INTERSECTION)},
    {HT_LINE_CIRCLE_INTERSECTION, "", {104}, Words(kHT_LINE_CIRCLE_INTERSECTION)},
    {HT_LINE_CIRCLE_INTERSECTION_NAMED, "", {103, 104, 105}, Words(kHT_LINE_CIRCLE_INTERSECTION_NAMED)},
    {HT_CIRCLE_CIRCLE_INTERSECTION, "", {105}, Words(kHT_CIRCLE_CIRCLE_INTERSECTION)},
    {HT_CIRCLE_CIRCLE_INTERSECTION_NAMED, "", {105}, Words(kHT_CIRCLE_CIRCLE_INTERSECTION_NAMED)},
    {HT_POINT_IN_TRIANGLE, "", {106}, Words(kHT_POINT_IN_TRIANGLE)},
    {HT_INCENTRE, "", {107}, Words(kHT_INCENTRE)},
    {HT_POLYGON_CENTROID, "", {108}, Words(kHT_POLYGON_CENTROID)},
    {HT_SEGMENTS, "", {111, 116, 117}, Words(kHT_SEGMENTS)},
    {HT_EXTEND_SEGMENT, "", {112}, Words(kHT_EXTEND_SEGMENT)},
    {HT_ANGLE_BISECTOR, "", {113}, Words(kHT_ANGLE_BISECTOR)},
    {HT_RAY_AT_ANGLE, "", {114}, Words(kHT_RAY_AT_ANGLE)},
    {HT_PERPENDICULAR, "", {115}, Words(kHT_PERPENDICULAR)},
    {HT_POINCARE_LINK, "", {118}, Words(kHT_POINCARE_LINK)},
    {HT_HYPERBOLIC_PARALLELS, "", {119}, Words(kHT_HYPERBOLIC_PARALLELS)},
    {HT_FREE_POINT, "", {121}, Words(kHT_FREE_POINT)},
    {HT_POINT_FROM_COORDINATES, "", {122}, Words(kHT_POINT_FROM_COORDINATES)},
    {HT_CIRCUMCENTRE, "", {124}, Words(kHT_CIRCUMCENTRE)},
    {HT_FERMAT_POINT, "", {125}, Words(kHT_FERMAT_POINT)},
    {HT_BROCARD_POINT, "", {126}, Words(kHT_BROCARD_POINT)},
    {HT_ORTHOCENTRE, "", {128}, Words(kHT_ORTHOCENTRE)},
    {HT_APOLLONIUS_CIRCLE, "", {129}, Words(kHT_APOLLONIUS_CIRCLE)},
    {HT_EQUIDISTANT_CURVE, "", {130}, Words(kHT_EQUIDISTANT_CURVE)},
    {HT_CIRCUMCIRCLE, "", {131}, Words(kHT_CIRCUMCIRCLE)},
    {HT_INCIRCLE, "", {132}, Words(kHT_INCIRCLE)},
    {HT_INCIRCLE_NO_PEN, "", {132}, Words(kHT_INCIRCLE_NO_PEN)},
    {HT_EXCIRCLE, "", {134}, Words(kHT_EXCIRCLE)},
    {HT_EXCIRCLE_NO_PEN, "", {134}, Words(kHT_EXCIRCLE_NO_PEN)},
    {HT_TANGENTS_FROM_POINT, "", {135}, Words(kHT_TANGENTS_FROM_POINT)},
    {HT_TANGENT_AT_POINT, "", {136}, Words(kHT_TANGENT_AT_POINT)},
    {HT_COMMON_TANGENTS, "", {137}, Words(kHT_COMMON_TANGENTS)},
    {HT_HOROCYCLE, "", {137, 138}, Words(kHT_HOROCYCLE)},
    {HT_COMMON_PERPENDICULAR, "", {139}, Words(kHT_COMMON_PERPENDICULAR)},
    {HT_DELETE_POINT, "", {141}, Words(kHT_DELETE_POINT)},
    {HT_DELETE_LINE, "", {142}, Words(kHT_DELETE_LINE)},
    {HT_DELETE_CIRCLE, "", {143}, Words(kHT_DELETE_CIRCLE)},
    {HT_DELETE_ALL_SEGMENTS, "", {144}, Words(kHT_DELETE_ALL_SEGMENTS)},
    {HT_TRANSLATION, "", {145}, Words(kHT_TRANSLATION)},
    {HT_TRANSLATION_HYPERBOLIC, "", {145}, Words(kHT_TRANSLATION_HYPERBOLIC)},
    {HT_ROTATE_DILATE, "", {146}, Words(kHT_ROTATE_DILATE)},
    {HT_REFLECTION, "", {147}, Words(kHT_REFLECTION)},
    {HT_INVERSION, "", {148}, Words(kHT_INVERSION)},
    {HT_REGULAR_POLYGON_ON_SEGMENT, "", {149}, Words(kHT_REGULAR_POLYGON_ON_SEGMENT)},
    {HT_GLIDE_REFLECTION_HYPERBOLIC, "", {150}, Words(kHT_GLIDE_REFLECTION_HYPERBOLIC)},
    {HT_GLIDE_REFLECTION, "", {150}, Words(kHT_GLIDE_REFLECTION)},
    {HT_ATTACH_COPY, "", {155}, Words(kHT_ATTACH_COPY)},
    {HT_SET_ATTRIBUTES, "", {160}, Words(kHT_SET_ATTRIBUTES)},
    {HT_CIRCLES_IN_SQUARE_SHORT, "", {167}, Words(kHT_CIRCLES_IN_SQUARE_SHORT)},
    {HT_CIRCLES_IN_SQUARE, "", {167}, Words(kHT_CIRCLES_IN_SQUARE)},
    {HT_CIRCLES_IN_TRIANGLE, "", {168}, Words(kHT_CIRCLES_IN_TRIANGLE)},
    {HT_CIRCLES_IN_TRIANGLE_SHORT, "", {168}, Words(kHT_CIRCLES_IN_TRIANGLE_SHORT)},
    {HT_CIRCLE_RING, "", {169}, Words(kHT_CIRCLE_RING)},
    {HT_CIRCLE_RING_NO_PEN, "", {169}, Words(kHT_CIRCLE_RING_NO_PEN)},
    {HT_POLAR_TRIANGLE, "", {170}, Words(kHT_POLAR_TRIANGLE)},
    {HT_LINE_EQUIDISTANT_INTERSECTION, "", {171}, Words(kHT_LINE_EQUIDISTANT_INTERSECTION)},
    {HT_CIRCLE_EQUIDISTANT_INTERSECTION, "", {172}, Words(kHT_CIRCLE_EQUIDISTANT_INTERSECTION)},
    {HT_EQUIDISTANT_EQUIDISTANT_INTERSECTION, "", {173}, Words(kHT_EQUIDISTANT_EQUIDISTANT_INTERSECTION)},
    {HT_HOROCYCLE_HOROCYCLE_INTERSECTION, "", {174}, Words(kHT_HOROCYCLE_HOROCYCLE_INTERSECTION)},
    {HT_LINE_HOROCYCLE_INTERSECTION, "", {175}, Words(kHT_LINE_HOROCYCLE_INTERSECTION)},
    {HT_CIRCLE_HOROCYCLE_INTERSECTION, "", {176}, Words(kHT_CIRCLE_HOROCYCLE_INTERSECTION)},
    {HT_HOROCYCLE_EQUIDISTANT_INTERSECTION, "", {177}, Words(kHT_HOROCYCLE_EQUIDISTANT_INTERSECTION)},
    {HT_MOVABLE_POINT_ON_SEGMENT, "", {201}, Words(kHT_MOVABLE_POINT_ON_SEGMENT)},
    {HT_MOVABLE_POINT_ON_CIRCLE, "", {202}, Words(kHT_MOVABLE_POINT_ON_CIRCLE)},
    {HT_POINT_ON_CONIC, "", {203}, Words(kHT_POINT_ON_CONIC)},
    {HT_POINT_ON_POLYGON, "", {204}, Words(kHT_POINT_ON_POLYGON)},
    {HT_MOVABLE_POINT_ON_EQUIDISTANT, "", {207}, Words(kHT_MOVABLE_POINT_ON_EQUIDISTANT)},
    {HT_VECTOR_SUM, "", {208}, Words(kHT_VECTOR_SUM)},
    {HT_MOVABLE_POINT_ON_HOROCYCLE, "", {209}, Words(kHT_MOVABLE_POINT_ON_HOROCYCLE)},
    {HT_CONIC_TANGENTS_FROM_POINT, "", {210}, Words(kHT_CONIC_TANGENTS_FROM_POINT)},
    {HT_CONIC5_TANGENTS_FROM_POINT, "", {210}, Words(kHT_CONIC5_TANGENTS_FROM_POINT)},
    {HT_PYRAMID_OVER_2D_BASE, "", {300}, Words(kHT_PYRAMID_OVER_2D_BASE)},
    {HT_CUBE, "", {301}, Words(kHT_CUBE)},
    {HT_CUBOID, "", {301}, Words(kHT_CUBOID)},
    {HT_TETRAHEDRON, "", {302}, Words(kHT_TETRAHEDRON)},
    {HT_PRISM, "", {303, 306}, Words(kHT_PRISM)},
    {HT_PRISM_ARCHIMEDEAN, "", {303, 306}, Words(kHT_PRISM_ARCHIMEDEAN)},
    {HT_PYRAMID, "", {304}, Words(kHT_PYRAMID)},
    {HT_PYRAMID_SLANTED, "", {304}, Words(kHT_PYRAMID_SLANTED)},
    {HT_VERTEX_CONFIGURATION_3, "", {305}, Words(kHT_VERTEX_CONFIGURATION_3)},
    {HT_VERTEX_CONFIGURATION_4, "", {305}, Words(kHT_VERTEX_CONFIGURATION_4)},
    {HT_VERTEX_CONFIGURATION_5, "", {305}, Words(kHT_VERTEX_CONFIGURATION_5)},
    {HT_RANDOM_PRISM, "", {307}, Words(kHT_RANDOM_PRISM)},
    {HT_REGULAR_POLYGON_3D, "", {308}, Words(kHT_REGULAR_POLYGON_3D)},
    {HT_SPHERE_APPROXIMATION, "", {309}, Words(kHT_SPHERE_APPROXIMATION)},
    {HT_PARALLELEPIPED, "", {312}, Words(kHT_PARALLELEPIPED)},
    {HT_CONE_CYLINDER_FRUSTUM, "", {351}, Words(kHT_CONE_CYLINDER_FRUSTUM)},
    {HT_SPHERE_IN_CONE, "", {352}, Words(kHT_SPHERE_IN_CONE)},
    {HT_DANDELIN_SPHERE, "", {353}, Words(kHT_DANDELIN_SPHERE)},
    {HT_SPHERE_CENTRE_RADIUS, "", {361}, Words(kHT_SPHERE_CENTRE_RADIUS)},
    {HT_CIRCUMSCRIBED_SPHERE, "", {363}, Words(kHT_CIRCUMSCRIBED_SPHERE)},
    {HT_HEMISPHERE, "", {364}, Words(kHT_HEMISPHERE)},
    {HT_INSCRIBED_SPHERE, "", {366}, Words(kHT_INSCRIBED_SPHERE)},
    {HT_SPHERES_SQUARE_PYRAMID, "", {367}, Words(kHT_SPHERES_SQUARE_PYRAMID)},
    {HT_SPHERES_SQUARE_PYRAMID_SHORT, "", {367}, Words(kHT_SPHERES_SQUARE_PYRAMID_SHORT)},
    {HT_SPHERES_TRIANGULAR_PYRAMID, "", {368}, Words(kHT_SPHERES_TRIANGULAR_PYRAMID)},
    {HT_SPHERES_TRIANGULAR_PYRAMID_SHORT, "", {368}, Words(kHT_SPHERES_TRIANGULAR_PYRAMID_SHORT)},
    {HT_SPHERES_CUBE, "", {369}, Words(kHT_SPHERES_CUBE)},
    {HT_SPHERES_CUBE_SHORT, "", {369}, Words(kHT_SPHERES_CUBE_SHORT)},
    {HT_POINT_LATITUDE_LONGITUDE, "", {370}, Words(kHT_POINT_LATITUDE_LONGITUDE)},
    {HT_CUBE_PYRAMID_SHORT, "", {371}, Words(kHT_CUBE_PYRAMID_SHORT)},
    {HT_CUBE_PYRAMID, "", {371}, Words(kHT_CUBE_PYRAMID)},
    {HT_LINE_PLANE_INTERSECTION, "", {373}, Words(kHT_LINE_PLANE_INTERSECTION)},
    {HT_LINE_SPHERE_INTERSECTION_TWO, "", {374}, Words(kHT_LINE_SPHERE_INTERSECTION_TWO)},
    {HT_LINE_SPHERE_INTERSECTION, "", {374}, Words(kHT_LINE_SPHERE_INTERSECTION)},
    {HT_SPHERE_SPHERE_INTERSECTION, "", {375}, Words(kHT_SPHERE_SPHERE_INTERSECTION)},
    {HT_SPHERE_CYLINDER_INTERSECTION, "", {376}, Words(kHT_SPHERE_CYLINDER_INTERSECTION)},
    {HT_LINE_DISK_INTERSECTION, "", {377}, Words(kHT_LINE_DISK_INTERSECTION)},
    {HT_LINE_SURFACE_INTERSECTION, "", {378}, Words(kHT_LINE_SURFACE_INTERSECTION)},
    {HT_ADD_OR_DELETE_FACE, "", {380}, Words(kHT_ADD_OR_DELETE_FACE)},
    {HT_FACE_COLOUR, "", {381}, Words(kHT_FACE_COLOUR)},
    {HT_FILL_COLOUR, "", {382}, Words(kHT_FILL_COLOUR)},
    {HT_WHITE_FACES, "", {383}, Words(kHT_WHITE_FACES)},
    {HT_OPAQUE_FACES, "", {384}, Words(kHT_OPAQUE_FACES)},
    {HT_TRACE_COLOUR, "", {385}, Words(kHT_TRACE_COLOUR)},
    {HT_ALL_FACES_VISIBLE, "", {386}, Words(kHT_ALL_FACES_VISIBLE)},
    {HT_DIVIDED_FACE, "", {387}, Words(kHT_DIVIDED_FACE)},
    {HT_SPHERE_DISK_INTERSECTION, "", {388}, Words(kHT_SPHERE_DISK_INTERSECTION)},
    {HT_SCALED_COPY_3D, "", {390}, Words(kHT_SCALED_COPY_3D)},
    {HT_POINT_RELATIVE_3D_1, "", {401}, Words(kHT_POINT_RELATIVE_3D_1)},
    {HT_POINT_RELATIVE_3D_2, "", {401}, Words(kHT_POINT_RELATIVE_3D_2)},
    {HT_POINT_RELATIVE_3D_3, "", {401}, Words(kHT_POINT_RELATIVE_3D_3)},
    {HT_FOOT_ON_LINE_3D, "", {402}, Words(kHT_FOOT_ON_LINE_3D)},
    {HT_FOOT_ON_PLANE, "", {403}, Words(kHT_FOOT_ON_PLANE)},
    {HT_POINT_ON_CIRCLE_3D, "", {404}, Words(kHT_POINT_ON_CIRCLE_3D)},
    {HT_FREE_POINT_3D, "", {121}, Words(kHT_FREE_POINT_3D)},
    {HT_POINT_XYZ, "", {422}, Words(kHT_POINT_XYZ)},
    {HT_LISTED_VERTICES, "", {423}, Words(kHT_LISTED_VERTICES)},
    {HT_PLANE_NORMAL, "", {442}, Words(kHT_PLANE_NORMAL)},
    {HT_TRANSLATE_ALONG_NORMAL, "", {443}, Words(kHT_TRANSLATE_ALONG_NORMAL)},
    {HT_DILATE_3D, "", {444}, Words(kHT_DILATE_3D)},
    {HT_TRANSLATION_3D, "", {445}, Words(kHT_TRANSLATION_3D)},
    {HT_ROTATION_3D_AXIS, "", {446}, Words(kHT_ROTATION_3D_AXIS)},
    {HT_ROTATION_3D_NORMAL, "", {446}, Words(kHT_ROTATION_3D_NORMAL)},
    {HT_ROTATION_3D_SPHERE_MIDPOINT, "", {446}, Words(kHT_ROTATION_3D_SPHERE_MIDPOINT)},
    {HT_ROTATION_3D_SPHERE_POINT, "", {446}, Words(kHT_ROTATION_3D_SPHERE_POINT)},
    {HT_REFLECTION_3D, "", {447}, Words(kHT_REFLECTION_3D)},
    {HT_CUT_REMOVE_SIDE, "", {449}, Words(kHT_CUT_REMOVE_SIDE)},
    {HT_CUT_REMOVE_SIDE_EQUATION, "", {451}, Words(kHT_CUT_REMOVE_SIDE_EQUATION)},
    {HT_ATTACH_POLYGON_3D, "", {455}, Words(kHT_ATTACH_POLYGON_3D)},
    {HT_REGULAR_POLYGON_ON_EDGE_3D, "", {456}, Words(kHT_REGULAR_POLYGON_ON_EDGE_3D)},
    {HT_DESCRIBE_FRUSTUM, "DescribeRoundSurface", {0}, Words(kHT_DESCRIBE_FRUSTUM)},
    {HT_DESCRIBE_SPHERE, "DescribeRoundSurface", {0}, Words(kHT_DESCRIBE_SPHERE)},
    {HT_DESCRIBE_SPHERICAL_SEGMENT, "DescribeRoundSurface", {0}, Words(kHT_DESCRIBE_SPHERICAL_SEGMENT)},
    {HT_DESCRIBE_DISK, "DescribeRoundSurface", {0}, Words(kHT_DESCRIBE_DISK)},
    {HT_DESCRIBE_LATITUDE_CIRCLE, "", {357}, Words(kHT_DESCRIBE_LATITUDE_CIRCLE)},
    {HT_DESCRIBE_MERIDIAN, "", {358}, Words(kHT_DESCRIBE_MERIDIAN)},
    {HT_DESCRIBE_GREAT_CIRCLE, "DescribeRoundSurface", {0}, Words(kHT_DESCRIBE_GREAT_CIRCLE)},
    {HT_DESCRIBE_CYLINDER_SPHERE_CURVE, "DescribeRoundSurface", {0}, Words(kHT_DESCRIBE_CYLINDER_SPHERE_CURVE)},
    {HT_DESCRIBE_ELLIPSE, "DescribeRoundSurface", {0}, Words(kHT_DESCRIBE_ELLIPSE)},
};

// Compares only the number of rows. Two exchanged rows would still compile and give each id the
// other's line, so a new id needs its row at the matching place.
static_assert(std::size(kTable) == HT_COUNT, "one entry per template id, in id order");

}  // namespace

HistoryTemplate GetHistoryTemplate(HistoryTemplateId id) {
  // An unknown id gives a template with no words and size 0. Rendering it leaves the line empty,
  // and a PatchedTemplate made from it holds just an end code.
  if (id < 0 || id >= HT_COUNT) return {};
  return kTable[id].words;
}

// Hands out the table itself, not a copy; it lives as long as the program and the caller must not
// free it. The row at index i belongs to id i.
const HistoryTemplateEntry* AllHistoryTemplates(int& count) {
  count = HT_COUNT;
  return kTable;
}
