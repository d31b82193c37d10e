<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>Alert</name>
    <message>
        <source>Today: </source>
        <translation>اليوم: </translation>
    </message>
</context>
<context>
    <name>BoxMenu</name>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A month calendar that lives on the desktop.</source>
        <translation>تقويم شهري يعيش على سطح المكتب.</translation>
    </message>
    <message>
        <source>Keep calendar.dat and the theme packs in &lt;dir&gt;.</source>
        <translation>احفظ calendar.dat وحزم السمات في &lt;dir&gt;.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>Started at logon.</source>
        <translation>بدأ عند تسجيل الدخول.</translation>
    </message>
    <message>
        <source> (every year)</source>
        <translation> (كل عام)</translation>
    </message>
    <message>
        <source>today takes no arguments</source>
        <translation>لا يأخذ today أي وسائط</translation>
    </message>
    <message>
        <source>usage: tavrin remove DATE [--yearly]</source>
        <translation>الاستخدام: tavrin remove التاريخ [--yearly]</translation>
    </message>
    <message>
        <source>usage: tavrin import FILE</source>
        <translation>الاستخدام: tavrin import الملف</translation>
    </message>
    <message>
        <source>usage: tavrin export FILE</source>
        <translation>الاستخدام: tavrin export الملف</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (try tavrin --help)</source>
        <translation>أمر غير معروف &apos;%1&apos; (جرّب tavrin --help)</translation>
    </message>
    <message>
        <source>not a date: &apos;%1&apos; (use YYYY-MM-DD or %2)</source>
        <translation>ليس تاريخًا: &apos;%1&apos; (استخدم YYYY-MM-DD أو %2)</translation>
    </message>
    <message>
        <source>usage: tavrin list [FROM [TO]]</source>
        <translation>الاستخدام: tavrin list [من [إلى]]</translation>
    </message>
    <message>
        <source>the range ends before it starts: %1 to %2</source>
        <translation>ينتهي النطاق قبل أن يبدأ: من %1 إلى %2</translation>
    </message>
    <message>
        <source>usage: tavrin add DATE TEXT [--yearly]</source>
        <translation>الاستخدام: tavrin add التاريخ النص [--yearly]</translation>
    </message>
    <message>
        <source>the text is empty (tavrin remove clears a day)</source>
        <translation>النص فارغ (يمسح tavrin remove يومًا)</translation>
    </message>
    <message>
        <source>Make sure you haven&apos;t used any quotation marks (&quot;) in your entry.</source>
        <translation>تأكد من أنك لم تستخدم علامات اقتباس (&quot;) في إدخالك.</translation>
    </message>
    <message>
        <source>no yearly event on %1</source>
        <translation>لا يوجد حدث سنوي في %1</translation>
    </message>
    <message>
        <source>cannot import &apos;%1&apos;: give a .ics or .csv file</source>
        <translation>لا يمكن استيراد &apos;%1&apos;: أعطِ ملف ‎.ics أو ‎.csv</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;</source>
        <translation>لا يمكن قراءة &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot export to &apos;%1&apos;: give a .ics, .csv or .txt file</source>
        <translation>لا يمكن التصدير إلى &apos;%1&apos;: أعطِ ملف ‎.ics أو ‎.csv أو ‎.txt</translation>
    </message>
    <message>
        <source>Error when exporting to CSV file. (%1)</source>
        <translation>خطأ أثناء التصدير إلى ملف CSV. (%1)</translation>
    </message>
    <message>
        <source>Error when exporting to text file. (%1)</source>
        <translation>خطأ أثناء التصدير إلى ملف نصي. (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Successfully exported %n events to the CSV file...

%1
</source>
        <translation>
            <numerusform>لم يُصدَّر أي حدث إلى ملف CSV...

%1
</numerusform>
            <numerusform>تم تصدير حدث واحد إلى ملف CSV...

%1
</numerusform>
            <numerusform>تم تصدير حدثين إلى ملف CSV...

%1
</numerusform>
            <numerusform>تم تصدير %Ln أحداث إلى ملف CSV...

%1
</numerusform>
            <numerusform>تم تصدير %Ln حدثًا إلى ملف CSV...

%1
</numerusform>
            <numerusform>تم تصدير %Ln حدث إلى ملف CSV...

%1
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Successfully exported %n events to the text file...

%1
</source>
        <translation>
            <numerusform>لم يُصدَّر أي حدث إلى ملف نصي...

%1
</numerusform>
            <numerusform>تم تصدير حدث واحد إلى ملف نصي...

%1
</numerusform>
            <numerusform>تم تصدير حدثين إلى ملف نصي...

%1
</numerusform>
            <numerusform>تم تصدير %Ln أحداث إلى ملف نصي...

%1
</numerusform>
            <numerusform>تم تصدير %Ln حدثًا إلى ملف نصي...

%1
</numerusform>
            <numerusform>تم تصدير %Ln حدث إلى ملف نصي...

%1
</numerusform>
        </translation>
    </message>
    <message>
        <source>today, list: print a JSON array of events.</source>
        <translation>today، list: اطبع مصفوفة JSON بالأحداث.</translation>
    </message>
    <message>
        <source>add, remove: the event every year.</source>
        <translation>add، remove: الحدث كل عام.</translation>
    </message>
    <message>
        <source>What to do (see above).</source>
        <translation>ما يجب فعله (انظر أعلاه).</translation>
    </message>
    <message>
        <source>no command given (try tavrin --help)</source>
        <translation>لم يُعطَ أي أمر (جرّب tavrin --help)</translation>
    </message>
    <message>
        <source>--home needs a folder</source>
        <translation>يحتاج ‎--home إلى مجلد</translation>
    </message>
    <message>
        <source>export: CSV dates as YYYY-MM-DD.</source>
        <translation>export: تواريخ CSV بصيغة YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than a calendar holds</source>
        <translation>%1 أكبر من %2 ميغابايت، أكثر مما يسعه تقويم</translation>
    </message>
    <message>
        <source>a quote that never closes; the rest of the file is skipped</source>
        <translation>علامة اقتباس لا تُغلق أبدًا؛ تم تخطي بقية الملف</translation>
    </message>
    <message>
        <source>not an event entry</source>
        <translation>ليس إدخال حدث</translation>
    </message>
    <message>
        <source>%1 names no day</source>
        <translation>%1 لا يسمي أي يوم</translation>
    </message>
    <message>
        <source>skipped %1 %2</source>
        <translation>تم تخطي %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n more entries of %1</source>
        <translation>
            <numerusform>لم يُتخطَّ أي إدخال آخر من %1</numerusform>
            <numerusform>تم تخطي إدخال آخر من %1</numerusform>
            <numerusform>تم تخطي إدخالين آخرين من %1</numerusform>
            <numerusform>تم تخطي %Ln إدخالات أخرى من %1</numerusform>
            <numerusform>تم تخطي %Ln إدخالًا آخر من %1</numerusform>
            <numerusform>تم تخطي %Ln إدخال آخر من %1</numerusform>
        </translation>
    </message>
    <message>
        <source>no desktop notification service answered</source>
        <translation>لم تُجب أي خدمة إشعارات لسطح المكتب</translation>
    </message>
    <message>
        <source>calendar.dat is busy: another program (process %1) holds %2</source>
        <translation>calendar.dat مشغول: برنامج آخر (العملية %1) يحتفظ بـ %2</translation>
    </message>
    <message>
        <source>cannot lock calendar.dat: the folder %1 does not exist</source>
        <translation>لا يمكن قفل calendar.dat: المجلد %1 غير موجود</translation>
    </message>
    <message>
        <source>cannot lock calendar.dat: %1 is not a folder</source>
        <translation>لا يمكن قفل calendar.dat: %1 ليس مجلدًا</translation>
    </message>
    <message>
        <source>cannot lock calendar.dat: the folder %1 cannot be written</source>
        <translation>لا يمكن قفل calendar.dat: لا يمكن الكتابة في المجلد %1</translation>
    </message>
    <message>
        <source>cannot lock calendar.dat: %1 cannot be made</source>
        <translation>لا يمكن قفل calendar.dat: لا يمكن إنشاء %1</translation>
    </message>
    <message>
        <source>the text was cut to %1 characters, the most a day holds</source>
        <translation>تم قص النص إلى %1 حرفًا، أقصى ما يسعه يوم</translation>
    </message>
    <message>
        <source>no one-off event on %1</source>
        <translation>لا يوجد حدث لمرة واحدة في %1</translation>
    </message>
    <message>
        <source>%1 names no day an iCalendar file holds</source>
        <translation>%1 لا يسمي يومًا يحمله ملف iCalendar</translation>
    </message>
    <message>
        <source>A month calendar that lives on the desktop; without a command it shows the calendar.

Commands:
  today                    today&apos;s event, as its day box shows it
  list [FROM [TO]]         the events of a range, by default this month
  add DATE TEXT            sets the day&apos;s one-off event (for that date only)
  add DATE TEXT --yearly   sets the day&apos;s yearly event (every year)
  remove DATE              removes the day&apos;s one-off event
  remove DATE --yearly     removes the day&apos;s yearly event
  import FILE              merges the events of a .ics or .csv file
  export FILE              writes every event to a .ics, .csv or .txt file

A day can hold a one-off and a yearly event; add and remove touch only the
kind they are told. DATE is YYYY-MM-DD or the locale&apos;s short date. A text
longer than 4000 characters is cut to that length.

Exit status: 0 done; 1 nothing found (no event, or no entry of that kind to
remove); 2 bad usage or input, nothing changed; 3 done, but entries of
calendar.dat that cannot be read were skipped (today, list, export: each is
named with its line on standard error).</source>
        <translation>تقويم شهري يعيش على سطح المكتب؛ بدون أمر يعرض التقويم.

الأوامر:
  today                    حدث اليوم، كما يعرضه مربع يومه
  list [من [إلى]]          أحداث نطاق، افتراضيًا هذا الشهر
  add التاريخ النص         يضبط حدث اليوم لمرة واحدة (لهذا التاريخ فقط)
  add التاريخ النص --yearly يضبط حدث اليوم السنوي (كل عام)
  remove التاريخ           يزيل حدث اليوم لمرة واحدة
  remove التاريخ --yearly  يزيل حدث اليوم السنوي
  import الملف             يدمج أحداث ملف ‎.ics أو ‎.csv
  export الملف             يكتب كل الأحداث في ملف ‎.ics أو ‎.csv أو ‎.txt

يمكن أن يحمل اليوم حدثًا لمرة واحدة وحدثًا سنويًا؛ لا يمس add وremove إلا النوع
المذكور. التاريخ هو YYYY-MM-DD أو التاريخ القصير للغة. يُقص النص الأطول من 4000
حرف إلى هذا الطول.

حالة الخروج: 0 تم؛ 1 لم يوجد شيء (لا حدث، أو لا إدخال من ذلك النوع لإزالته)؛
2 استخدام أو إدخال خاطئ، لم يتغير شيء؛ 3 تم، لكن تم تخطي إدخالات غير مقروءة من
calendar.dat (today وlist وexport: يُذكر كل منها مع سطره في الخطأ القياسي).</translation>
    </message>
    <message>
        <source>today: show the event as a desktop notification too.</source>
        <translation>today: اعرض الحدث كإشعار على سطح المكتب أيضًا.</translation>
    </message>
    <message>
        <source> (try tavrin --help)</source>
        <translation> (جرّب tavrin --help)</translation>
    </message>
    <message>
        <source>out of memory: nothing was changed</source>
        <translation>نفدت الذاكرة: لم يتغير شيء</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>The file&apos;s dates read day first as well as month first: they were read in the order of this computer&apos;s dates (%1).</source>
        <translation>يمكن قراءة تواريخ الملف باليوم أولًا أو بالشهر أولًا: قُرئت بترتيب تواريخ هذا الحاسوب (%1).</translation>
    </message>
    <message numerus="yes">
        <source>Successfully imported %n events from the CSV file...</source>
        <translation>
            <numerusform>لم يُستورد أي حدث من ملف CSV...</numerusform>
            <numerusform>تم استيراد حدث واحد من ملف CSV...</numerusform>
            <numerusform>تم استيراد حدثين من ملف CSV...</numerusform>
            <numerusform>تم استيراد %Ln أحداث من ملف CSV...</numerusform>
            <numerusform>تم استيراد %Ln حدثًا من ملف CSV...</numerusform>
            <numerusform>تم استيراد %Ln حدث من ملف CSV...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records without a start date were skipped.</source>
        <translation>
            <numerusform>لم يُتخطَّ أي سجل بلا تاريخ بداية.</numerusform>
            <numerusform>تم تخطي سجل واحد بلا تاريخ بداية.</numerusform>
            <numerusform>تم تخطي سجلين بلا تاريخ بداية.</numerusform>
            <numerusform>تم تخطي %Ln سجلات بلا تاريخ بداية.</numerusform>
            <numerusform>تم تخطي %Ln سجلًا بلا تاريخ بداية.</numerusform>
            <numerusform>تم تخطي %Ln سجل بلا تاريخ بداية.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is too large to import: a CSV file may hold up to %1 MB.</source>
        <translation>الملف أكبر من أن يُستورد: يمكن أن يصل ملف CSV إلى %1 ميغابايت.</translation>
    </message>
    <message>
        <source>Error when importing from CSV file.</source>
        <translation>خطأ أثناء الاستيراد من ملف CSV.</translation>
    </message>
    <message>
        <source>Invalid CSV file or missing required headings.</source>
        <translation>ملف CSV غير صالح أو عناوين مطلوبة مفقودة.</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Error loading in data file.</source>
        <translation>خطأ في تحميل ملف البيانات.</translation>
    </message>
    <message>
        <source>Error saving data file.</source>
        <translation>خطأ في حفظ ملف البيانات.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>EventsOverview</name>
    <message>
        <source> (every year)  -  </source>
        <translation> (كل عام)  -  </translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <translation>
            <numerusform>%1 يوم</numerusform>
            <numerusform>%1 يوم</numerusform>
            <numerusform>%1 يوم</numerusform>
            <numerusform>%1 أيام</numerusform>
            <numerusform>%1 يومًا</numerusform>
            <numerusform>%1 يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>Jan: </source>
        <translation>يناير: </translation>
    </message>
    <message>
        <source>Feb: </source>
        <translation>فبراير: </translation>
    </message>
    <message>
        <source>Mar: </source>
        <translation>مارس: </translation>
    </message>
    <message>
        <source>Apr: </source>
        <translation>أبريل: </translation>
    </message>
    <message>
        <source>May: </source>
        <translation>مايو: </translation>
    </message>
    <message>
        <source>Jun: </source>
        <translation>يونيو: </translation>
    </message>
    <message>
        <source>July: </source>
        <translation>يوليو: </translation>
    </message>
    <message>
        <source>Aug: </source>
        <translation>أغسطس: </translation>
    </message>
    <message>
        <source>Sep: </source>
        <translation>سبتمبر: </translation>
    </message>
    <message>
        <source>Oct: </source>
        <translation>أكتوبر: </translation>
    </message>
    <message>
        <source>Nov: </source>
        <translation>نوفمبر: </translation>
    </message>
    <message>
        <source>Dec: </source>
        <translation>ديسمبر: </translation>
    </message>
    <message>
        <source>Total Events: </source>
        <translation>مجموع الأحداث: </translation>
    </message>
    <message>
        <source>Events This Year: </source>
        <translation>أحداث هذا العام: </translation>
    </message>
    <message>
        <source>No. Before Today: </source>
        <translation>قبل اليوم: </translation>
    </message>
    <message>
        <source>No. After Today: </source>
        <translation>بعد اليوم: </translation>
    </message>
</context>
<context>
    <name>ICalendar</name>
    <message numerus="yes">
        <source>Successfully imported %n events from the iCalendar file...</source>
        <translation>
            <numerusform>لم يُستورد أي حدث من ملف iCalendar...</numerusform>
            <numerusform>تم استيراد حدث واحد من ملف iCalendar...</numerusform>
            <numerusform>تم استيراد حدثين من ملف iCalendar...</numerusform>
            <numerusform>تم استيراد %Ln أحداث من ملف iCalendar...</numerusform>
            <numerusform>تم استيراد %Ln حدثًا من ملف iCalendar...</numerusform>
            <numerusform>تم استيراد %Ln حدث من ملف iCalendar...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation>
            <numerusform>%Ln ملغى</numerusform>
            <numerusform>واحد ملغى</numerusform>
            <numerusform>اثنان ملغيان</numerusform>
            <numerusform>%Ln ملغاة</numerusform>
            <numerusform>%Ln ملغى</numerusform>
            <numerusform>%Ln ملغى</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a start date</source>
        <translation>
            <numerusform>%Ln بلا تاريخ بداية</numerusform>
            <numerusform>واحد بلا تاريخ بداية</numerusform>
            <numerusform>اثنان بلا تاريخ بداية</numerusform>
            <numerusform>%Ln بلا تاريخ بداية</numerusform>
            <numerusform>%Ln بلا تاريخ بداية</numerusform>
            <numerusform>%Ln بلا تاريخ بداية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a summary</source>
        <translation>
            <numerusform>%Ln بلا ملخص</numerusform>
            <numerusform>واحد بلا ملخص</numerusform>
            <numerusform>اثنان بلا ملخص</numerusform>
            <numerusform>%Ln بلا ملخص</numerusform>
            <numerusform>%Ln بلا ملخص</numerusform>
            <numerusform>%Ln بلا ملخص</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n outside the dates the calendar holds</source>
        <translation>
            <numerusform>%Ln خارج تواريخ التقويم</numerusform>
            <numerusform>واحد خارج تواريخ التقويم</numerusform>
            <numerusform>اثنان خارج تواريخ التقويم</numerusform>
            <numerusform>%Ln خارج تواريخ التقويم</numerusform>
            <numerusform>%Ln خارج تواريخ التقويم</numerusform>
            <numerusform>%Ln خارج تواريخ التقويم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the number of events one file may bring</source>
        <translation>
            <numerusform>%Ln فوق عدد الأحداث المسموح به للملف</numerusform>
            <numerusform>واحد فوق عدد الأحداث المسموح به للملف</numerusform>
            <numerusform>اثنان فوق عدد الأحداث المسموح به للملف</numerusform>
            <numerusform>%Ln فوق عدد الأحداث المسموح به للملف</numerusform>
            <numerusform>%Ln فوق عدد الأحداث المسموح به للملف</numerusform>
            <numerusform>%Ln فوق عدد الأحداث المسموح به للملف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Skipped %n events: %1.</source>
        <translation>
            <numerusform>

لم يُتخطَّ أي حدث: %1.</numerusform>
            <numerusform>

تم تخطي حدث واحد: %1.</numerusform>
            <numerusform>

تم تخطي حدثين: %1.</numerusform>
            <numerusform>

تم تخطي %Ln أحداث: %1.</numerusform>
            <numerusform>

تم تخطي %Ln حدثًا: %1.</numerusform>
            <numerusform>

تم تخطي %Ln حدث: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message numerus="yes">
        <source>

%n repeating events were cut short at the limit of their repeats.</source>
        <translation>
            <numerusform>

لم يُقطع أي حدث متكرر عند حد تكراره.</numerusform>
            <numerusform>

قُطع حدث متكرر واحد عند حد تكراره.</numerusform>
            <numerusform>

قُطع حدثان متكرران عند حد تكرارهما.</numerusform>
            <numerusform>

قُطعت %Ln أحداث متكررة عند حد تكرارها.</numerusform>
            <numerusform>

قُطع %Ln حدثًا متكررًا عند حد تكرارها.</numerusform>
            <numerusform>

قُطع %Ln حدث متكرر عند حد تكرارها.</numerusform>
        </translation>
    </message>
    <message>
        <source>

An event every year on 29 February shows only in leap years.</source>
        <translation>

الحدث السنوي في 29 فبراير يظهر في السنوات الكبيسة فقط.</translation>
    </message>
    <message numerus="yes">
        <source>Successfully exported %n events to the iCalendar file...

%1</source>
        <translation>
            <numerusform>لم يُصدَّر أي حدث إلى ملف iCalendar...

%1</numerusform>
            <numerusform>تم تصدير حدث واحد إلى ملف iCalendar...

%1</numerusform>
            <numerusform>تم تصدير حدثين إلى ملف iCalendar...

%1</numerusform>
            <numerusform>تم تصدير %Ln أحداث إلى ملف iCalendar...

%1</numerusform>
            <numerusform>تم تصدير %Ln حدثًا إلى ملف iCalendar...

%1</numerusform>
            <numerusform>تم تصدير %Ln حدث إلى ملف iCalendar...

%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Events from iCalendar File</source>
        <translation>استيراد الأحداث من ملف iCalendar</translation>
    </message>
    <message>
        <source>Export Events as iCalendar File</source>
        <translation>تصدير الأحداث كملف iCalendar</translation>
    </message>
    <message>
        <source>iCalendar File (*.ics)|*.ics</source>
        <translation>ملف iCalendar (*.ics)|*.ics</translation>
    </message>
    <message>
        <source>Error when importing from iCalendar file.</source>
        <translation>خطأ أثناء الاستيراد من ملف iCalendar.</translation>
    </message>
    <message>
        <source>Error when exporting to iCalendar file.</source>
        <translation>خطأ أثناء التصدير إلى ملف iCalendar.</translation>
    </message>
    <message numerus="yes">
        <source>%n repeating only outside the imported years (from one year ago to five years ahead)</source>
        <translation>
            <numerusform>%Ln متكرر خارج السنوات المستوردة فقط (من سنة مضت إلى خمس سنوات قادمة)</numerusform>
            <numerusform>واحد متكرر خارج السنوات المستوردة فقط (من سنة مضت إلى خمس سنوات قادمة)</numerusform>
            <numerusform>اثنان متكررة خارج السنوات المستوردة فقط (من سنة مضت إلى خمس سنوات قادمة)</numerusform>
            <numerusform>%Ln متكررة خارج السنوات المستوردة فقط (من سنة مضت إلى خمس سنوات قادمة)</numerusform>
            <numerusform>%Ln متكرر خارج السنوات المستوردة فقط (من سنة مضت إلى خمس سنوات قادمة)</numerusform>
            <numerusform>%Ln متكرر خارج السنوات المستوردة فقط (من سنة مضت إلى خمس سنوات قادمة)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeating beyond the limit of repeats before the imported years</source>
        <translation>
            <numerusform>%Ln متكرر بعد حد التكرار قبل السنوات المستوردة</numerusform>
            <numerusform>واحد متكرر بعد حد التكرار قبل السنوات المستوردة</numerusform>
            <numerusform>اثنان متكررة بعد حد التكرار قبل السنوات المستوردة</numerusform>
            <numerusform>%Ln متكررة بعد حد التكرار قبل السنوات المستوردة</numerusform>
            <numerusform>%Ln متكرر بعد حد التكرار قبل السنوات المستوردة</numerusform>
            <numerusform>%Ln متكرر بعد حد التكرار قبل السنوات المستوردة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeating every second or minute without end, or by too fine a rule</source>
        <translation>
            <numerusform>%Ln متكرر كل ثانية أو دقيقة بلا نهاية، أو بقاعدة دقيقة جدًا</numerusform>
            <numerusform>واحد متكرر كل ثانية أو دقيقة بلا نهاية، أو بقاعدة دقيقة جدًا</numerusform>
            <numerusform>اثنان متكررة كل ثانية أو دقيقة بلا نهاية، أو بقاعدة دقيقة جدًا</numerusform>
            <numerusform>%Ln متكررة كل ثانية أو دقيقة بلا نهاية، أو بقاعدة دقيقة جدًا</numerusform>
            <numerusform>%Ln متكرر كل ثانية أو دقيقة بلا نهاية، أو بقاعدة دقيقة جدًا</numerusform>
            <numerusform>%Ln متكرر كل ثانية أو دقيقة بلا نهاية، أو بقاعدة دقيقة جدًا</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeating in a calendar other than the Gregorian</source>
        <translation>
            <numerusform>%Ln متكرر في تقويم غير الميلادي</numerusform>
            <numerusform>واحد متكرر في تقويم غير الميلادي</numerusform>
            <numerusform>اثنان متكررة في تقويم غير الميلادي</numerusform>
            <numerusform>%Ln متكررة في تقويم غير الميلادي</numerusform>
            <numerusform>%Ln متكرر في تقويم غير الميلادي</numerusform>
            <numerusform>%Ln متكرر في تقويم غير الميلادي</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

%n texts were cut to %1 characters.</source>
        <translation>
            <numerusform>

لم يُقص أي نص إلى %1 حرفًا.</numerusform>
            <numerusform>

قُص نص واحد إلى %1 حرفًا.</numerusform>
            <numerusform>

قُص نصان إلى %1 حرفًا.</numerusform>
            <numerusform>

قُصت %Ln نصوص إلى %1 حرفًا.</numerusform>
            <numerusform>

قُص %Ln نصًا إلى %1 حرفًا.</numerusform>
            <numerusform>

قُص %Ln نص إلى %1 حرفًا.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is too large to import: an iCalendar file may hold up to %1 MB.</source>
        <translation>الملف أكبر من أن يُستورد: يمكن أن يصل ملف iCalendar إلى %1 ميغابايت.</translation>
    </message>
    <message>
        <source>The file is not a valid iCalendar file.</source>
        <translation>الملف ليس ملف iCalendar صالحًا.</translation>
    </message>
</context>
<context>
    <name>MonthMenu</name>
    <message>
        <source>Jan</source>
        <translation>يناير</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>فبراير</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>مارس</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>أبريل</translation>
    </message>
    <message>
        <source>May</source>
        <translation>مايو</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>يونيو</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>يوليو</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>أغسطس</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>سبتمبر</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>أكتوبر</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>نوفمبر</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>ديسمبر</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Edit the day</source>
        <translation>تحرير اليوم</translation>
    </message>
</context>
<context>
    <name>SetPositions</name>
    <message>
        <source>Bottom Right</source>
        <translation>أسفل اليمين</translation>
    </message>
    <message>
        <source>Bottom Center</source>
        <translation>أسفل الوسط</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>أسفل اليسار</translation>
    </message>
    <message>
        <source>Center Screen</source>
        <translation>وسط الشاشة</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>أعلى اليمين</translation>
    </message>
    <message>
        <source>Top Center</source>
        <translation>أعلى الوسط</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>أعلى اليسار</translation>
    </message>
    <message>
        <source>Center Right</source>
        <translation>وسط اليمين</translation>
    </message>
    <message>
        <source>Center Left</source>
        <translation>وسط اليسار</translation>
    </message>
</context>
<context>
    <name>SettingsModule</name>
    <message>
        <source>The settings cannot be opened: %1, a part of Tavrin, is missing or damaged. Installing Tavrin again mends it.</source>
        <translation>لا يمكن فتح الإعدادات: %1، وهو جزء من Tavrin، مفقود أو تالف. إعادة تثبيت Tavrin تصلح ذلك.</translation>
    </message>
</context>
<context>
    <name>Tavrin::MainWindow::CalendarLabel</name>
    <message>
        <source>No event</source>
        <translation>لا حدث</translation>
    </message>
</context>
<context>
    <name>Tavrin::MainWindow::Edit_Frm</name>
    <message>
        <source>Make sure you haven&apos;t used any quotation marks (&quot;) in your entry.</source>
        <translation>تأكد من أنك لم تستخدم علامات اقتباس (&quot;) في إدخالك.</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>كل عام</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Save changes for the %1?</source>
        <translation>حفظ التغييرات ليوم %1؟</translation>
    </message>
    <message>
        <source>Event text</source>
        <translation>نص الحدث</translation>
    </message>
</context>
<context>
    <name>Tavrin::MainWindow::Main_Frm</name>
    <message>
        <source>The program is already running!</source>
        <translation>البرنامج يعمل بالفعل!</translation>
    </message>
    <message>
        <source>You can&apos;t change the box style because Use Theme Style is selected. Do you want to turn off Use Theme Style?</source>
        <translation>لا يمكنك تغيير نمط المربعات لأن «استخدام نمط السمة» محدد. هل تريد إيقاف «استخدام نمط السمة»؟</translation>
    </message>
    <message>
        <source>Manual Positioning is not selected. This means that next time the program is started or the month is changed the program will revert back to the set position. Do you want to change the positioning mode to manual positioning?</source>
        <translation>لم يُحدَّد الموضع اليدوي. هذا يعني أن البرنامج سيعود إلى الموضع المحدد عند تشغيله القادم أو عند تغيير الشهر. هل تريد التحويل إلى الموضع اليدوي؟</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>الشهر السابق</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>الشهر التالي</translation>
    </message>
    <message>
        <source>dddd d MMMM yyyy</source>
        <comment>the name a day box is read by</comment>
        <translation>dddd d MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::AboutTab</name>
    <message>
        <source>Designed for %1.</source>
        <translation>صُمّم لـ %1.</translation>
    </message>
    <message>
        <source>Please visit the</source>
        <translation>يرجى زيارة</translation>
    </message>
    <message>
        <source>WEBSITE</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>for updates,</source>
        <translation>للتحديثات،</translation>
    </message>
    <message>
        <source>wallpaper packs, suggestions or questions.</source>
        <translation>وحزم الخلفيات والاقتراحات والأسئلة.</translation>
    </message>
    <message>
        <source>README</source>
        <translation>اقرأني</translation>
    </message>
    <message>
        <source>MANUAL</source>
        <translation>الدليل</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>أيقونة البرنامج</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::ColoursTab</name>
    <message>
        <source>Today Colour</source>
        <translation>لون اليوم</translation>
    </message>
    <message>
        <source>Nomal Day Colour</source>
        <translation>لون اليوم العادي</translation>
    </message>
    <message>
        <source>Numbering Colour</source>
        <translation>لون الأرقام</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>لون النص</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>المقدمة</translation>
    </message>
    <message>
        <source>Calendar Boxes</source>
        <translation>مربعات التقويم</translation>
    </message>
    <message>
        <source>Top Menu</source>
        <translation>الشريط العلوي</translation>
    </message>
    <message>
        <source>Use System Colours</source>
        <translation>ألوان النظام</translation>
    </message>
    <message>
        <source>Use Others...</source>
        <translation>ألوان أخرى...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>April</source>
        <translation>أبريل</translation>
    </message>
    <message>
        <source>This is an...</source>
        <translation>هذا...</translation>
    </message>
    <message>
        <source>This is an example.</source>
        <translation>هذا مثال.</translation>
    </message>
    <message>
        <source>Select Colour</source>
        <translation>اختيار اللون</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>الافتراضي</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>لوحة الألوان</translation>
    </message>
    <message>
        <source>Chosen colour</source>
        <translation>اللون المختار</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::EventsTab</name>
    <message>
        <source>General Statstics</source>
        <translation>إحصاءات عامة</translation>
    </message>
    <message>
        <source>Events Overview</source>
        <translation>نظرة على الأحداث</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>الأحداث</translation>
    </message>
    <message>
        <source>Events this Year</source>
        <translation>أحداث هذا العام</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>نظرة عامة</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>ترتيب الفرز</translation>
    </message>
    <message>
        <source>Ascending Date</source>
        <translation>التاريخ تصاعديًا</translation>
    </message>
    <message>
        <source>Descending Date</source>
        <translation>التاريخ تنازليًا</translation>
    </message>
    <message>
        <source>Date Added</source>
        <translation>تاريخ الإضافة</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>العد التنازلي</translation>
    </message>
    <message>
        <source>Do you really want to remove the event..

</source>
        <translation>هل تريد حقًا إزالة الحدث؟

</translation>
    </message>
    <message>
        <source>This event is no longer in the data file, so nothing was removed.</source>
        <translation>لم يعد هذا الحدث في ملف البيانات، لذا لم يُحذف شيء.</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::GeneralTab</name>
    <message>
        <source>Title Bar</source>
        <translation>شريط العنوان</translation>
    </message>
    <message>
        <source>13:56:21 - 11th May - 2002</source>
        <translation>١٣:٥٦:٢١ - ١١ مايو - ٢٠٠٢</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>التاريخ:</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>إعدادات عامة</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>التشغيل عند البدء</translation>
    </message>
    <message>
        <source>Alert me when a date Comes up</source>
        <translation>نبّهني عند حلول موعد</translation>
    </message>
    <message>
        <source>Switch into Compact Mode when not in use</source>
        <translation>التحويل إلى الوضع المضغوط عند عدم الاستخدام</translation>
    </message>
    <message>
        <source>Allow dragging when Manual Position is not selected</source>
        <translation>السماح بالسحب عند عدم تحديد الموضع اليدوي</translation>
    </message>
    <message>
        <source>Show alerts as notifications</source>
        <translation>التنبيهات كإشعارات</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::ImportExportTab</name>
    <message>
        <source>Comma Separated Values File (*.csv)|*.csv</source>
        <translation>ملف قيم مفصولة بفواصل (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Text File (*.txt)|*.txt</source>
        <translation>ملف نصي (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Configuration File (*.ini)|*.ini</source>
        <translation>ملف الإعدادات (*.ini)|*.ini</translation>
    </message>
    <message>
        <source>Data File (calendar.dat)|*.dat</source>
        <translation>ملف البيانات (calendar.dat)|*.dat</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Data File</source>
        <translation>البيانات</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>from CSV File</source>
        <translation>من CSV</translation>
    </message>
    <message>
        <source>from iCalendar</source>
        <translation>من iCalendar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>to Text File</source>
        <translation>إلى نص</translation>
    </message>
    <message>
        <source>to CSV File</source>
        <translation>إلى CSV</translation>
    </message>
    <message>
        <source>to iCalendar</source>
        <translation>إلى iCalendar</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>هل تريد استبدال الملف الموجود؟</translation>
    </message>
    <message>
        <source>File doesn&apos;t exist!</source>
        <translation>الملف غير موجود!</translation>
    </message>
    <message>
        <source>You can&apos;t import the data file your currently using!</source>
        <translation>لا يمكنك استيراد ملف البيانات الذي تستخدمه حاليًا!</translation>
    </message>
    <message>
        <source>Export Events as CSV File</source>
        <translation>تصدير الأحداث كملف CSV</translation>
    </message>
    <message>
        <source>Error when exporting to CSV file.</source>
        <translation>خطأ أثناء التصدير إلى ملف CSV.</translation>
    </message>
    <message numerus="yes">
        <source>Successfully exported %n events to the CSV file...</source>
        <translation>
            <numerusform>لم يُصدَّر أي حدث إلى ملف CSV...</numerusform>
            <numerusform>تم تصدير حدث واحد إلى ملف CSV...</numerusform>
            <numerusform>تم تصدير حدثين إلى ملف CSV...</numerusform>
            <numerusform>تم تصدير %Ln أحداث إلى ملف CSV...</numerusform>
            <numerusform>تم تصدير %Ln حدثًا إلى ملف CSV...</numerusform>
            <numerusform>تم تصدير %Ln حدث إلى ملف CSV...</numerusform>
        </translation>
    </message>
    <message>
        <source>Error when importing from CSV file.</source>
        <translation>خطأ أثناء الاستيراد من ملف CSV.</translation>
    </message>
    <message>
        <source>Import Events from CSV File</source>
        <translation>استيراد الأحداث من ملف CSV</translation>
    </message>
    <message>
        <source>Export Events to Text File</source>
        <translation>تصدير الأحداث إلى ملف نصي</translation>
    </message>
    <message>
        <source>Error when exporting to text file.</source>
        <translation>خطأ أثناء التصدير إلى ملف نصي.</translation>
    </message>
    <message numerus="yes">
        <source>Successfully exported %n events to the text file...</source>
        <translation>
            <numerusform>لم يُصدَّر أي حدث إلى ملف نصي...</numerusform>
            <numerusform>تم تصدير حدث واحد إلى ملف نصي...</numerusform>
            <numerusform>تم تصدير حدثين إلى ملف نصي...</numerusform>
            <numerusform>تم تصدير %Ln أحداث إلى ملف نصي...</numerusform>
            <numerusform>تم تصدير %Ln حدثًا إلى ملف نصي...</numerusform>
            <numerusform>تم تصدير %Ln حدث إلى ملف نصي...</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Configuration File</source>
        <translation>تصدير ملف الإعدادات</translation>
    </message>
    <message>
        <source>Error when exporting configuration to file.</source>
        <translation>خطأ أثناء تصدير الإعدادات إلى ملف.</translation>
    </message>
    <message>
        <source>Successfully exported current configuration to file...</source>
        <translation>تم تصدير الإعدادات الحالية إلى ملف...</translation>
    </message>
    <message>
        <source>Import Configuration File</source>
        <translation>استيراد ملف الإعدادات</translation>
    </message>
    <message>
        <source>Error when importing configuration from file.</source>
        <translation>خطأ أثناء استيراد الإعدادات من ملف.</translation>
    </message>
    <message>
        <source>Loaded configuration file successfully.</source>
        <translation>تم تحميل ملف الإعدادات بنجاح.</translation>
    </message>
    <message>
        <source>Export Data File</source>
        <translation>تصدير ملف البيانات</translation>
    </message>
    <message>
        <source>Successfully exported data file to...</source>
        <translation>تم تصدير ملف البيانات إلى...</translation>
    </message>
    <message>
        <source>Can&apos;t find data file! This could be because you havn&apos;t created any events yet?</source>
        <translation>لا يمكن العثور على ملف البيانات! ربما لأنك لم تنشئ أي أحداث بعد؟</translation>
    </message>
    <message>
        <source>Error when exporting data file.</source>
        <translation>خطأ أثناء تصدير ملف البيانات.</translation>
    </message>
    <message>
        <source>Import Data File</source>
        <translation>استيراد ملف البيانات</translation>
    </message>
    <message>
        <source>Error when importing data file.</source>
        <translation>خطأ أثناء استيراد ملف البيانات.</translation>
    </message>
    <message>
        <source>You already have a working data file. Importing another one will completely overwrite the old one and you will lose all data. Are you absolutely sure you want to do this?</source>
        <translation>لديك ملف بيانات بالفعل. استيراد ملف آخر سيستبدل القديم بالكامل وستفقد كل البيانات. هل أنت متأكد تمامًا؟</translation>
    </message>
    <message>
        <source>Replace current file &apos;calendar.dat&apos; modified on %1</source>
        <translation>استبدال الملف الحالي &apos;calendar.dat&apos; المعدل في %1</translation>
    </message>
    <message>
        <source>with new file &apos;%1&apos; modified on %2</source>
        <translation>بالملف الجديد &apos;%1&apos; المعدل في %2</translation>
    </message>
    <message>
        <source>Successfully imported data file from...</source>
        <translation>تم استيراد ملف البيانات من...</translation>
    </message>
    <message numerus="yes">
        <source>%n event texts were cut to %1 characters, the most a day holds.</source>
        <translation>
            <numerusform>لم يُقص أي نص حدث إلى %1 حرفًا.</numerusform>
            <numerusform>قُص نص حدث واحد إلى %1 حرفًا، أقصى ما يسعه يوم.</numerusform>
            <numerusform>قُص نصا حدثين إلى %1 حرفًا، أقصى ما يسعه يوم.</numerusform>
            <numerusform>قُصت %Ln نصوص أحداث إلى %1 حرفًا، أقصى ما يسعه يوم.</numerusform>
            <numerusform>قُص %Ln نصًا إلى %1 حرفًا، أقصى ما يسعه يوم.</numerusform>
            <numerusform>قُص %Ln نص إلى %1 حرفًا، أقصى ما يسعه يوم.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>استيراد %1</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>تصدير %1</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::PalettePicture</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>أحمر %1، أخضر %2، أزرق %3</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::Settings_Frm</name>
    <message>
        <source>Events</source>
        <translation>الأحداث</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>الألوان</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Style &amp;&amp; Position</source>
        <translation>النمط والموضع</translation>
    </message>
    <message>
        <source>Tooltips</source>
        <translation>التلميحات</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>Import\Export</source>
        <translation>استيراد\تصدير</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Tavrin Settings</source>
        <translation>إعدادات Tavrin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>صفحات الإعدادات</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::StylePositionTab</name>
    <message>
        <source>Box Style</source>
        <translation>نمط المربع</translation>
    </message>
    <message>
        <source>Use Theme Style</source>
        <translation>نمط السمة</translation>
    </message>
    <message>
        <source>This is an example.</source>
        <translation>هذا مثال.</translation>
    </message>
    <message>
        <source>This is an...</source>
        <translation>هذا...</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Use Theme Postion when available</source>
        <translation>استخدام موضع السمة عند توفره</translation>
    </message>
    <message>
        <source>Manual Position</source>
        <translation>موضع يدوي</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>موضع محدد</translation>
    </message>
    <message>
        <source>Square boxes</source>
        <translation>مربعات مربّعة</translation>
    </message>
    <message>
        <source>Thin boxes</source>
        <translation>مربعات رفيعة</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>الموضع الرأسي</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>الموضع الأفقي</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::TooltipsTab</name>
    <message>
        <source>This is an example.</source>
        <translation>هذا مثال.</translation>
    </message>
    <message>
        <source>Neither of the two Tooltip styles will be used.</source>
        <translation>لن يُستخدم أي من نمطي التلميحات.</translation>
    </message>
    <message>
        <source>Hover Over...</source>
        <translation>مرّر فوقه...</translation>
    </message>
    <message>
        <source>The standard Tooltips appear when you hover your mouse over it for a short length of time. The problem with the standard Tooltips is that they are only one line high. This means if the event is too long then it might get cut off.</source>
        <translation>تظهر التلميحات العادية عند إبقاء الفأرة فوق المربع لحظة قصيرة. لكنها بارتفاع سطر واحد فقط، لذا قد يُقطع الحدث الطويل.</translation>
    </message>
    <message>
        <source>Hold Left Mouse Button</source>
        <translation>اضغط زر الفأرة الأيسر مطولًا</translation>
    </message>
    <message>
        <source>These balloon Tooltips don&apos;t pop up when you hover over them like the standard tooltips do. For these to appear you have to hold down the left mouse button for about half a second over the the box.</source>
        <translation>لا تظهر البالونات بمجرد التمرير كالتلميحات العادية. لإظهارها اضغط زر الفأرة الأيسر نحو نصف ثانية فوق المربع.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>Don&apos;t use Tooltips</source>
        <translation>بدون تلميحات</translation>
    </message>
    <message>
        <source>Use &apos;Standard&apos; Tooltips</source>
        <translation>تلميحات عادية</translation>
    </message>
    <message>
        <source>Use &apos;Balloon&apos; Tooltips</source>
        <translation>تلميحات بالونية</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <source>The standard Tooltips appear when you hover your mouse over it for a short length of time. The problem with the standard Tooltips is that they are only one line high. This means if the event is too long then it may get cut off.</source>
        <translation>تظهر التلميحات العادية عند إبقاء الفأرة فوق المربع لحظة قصيرة. لكنها بارتفاع سطر واحد فقط، لذا قد يُقطع الحدث الطويل.</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::WallpaperTab</name>
    <message>
        <source>Thin Box</source>
        <translation>مربع رفيع</translation>
    </message>
    <message>
        <source>Square Box</source>
        <translation>مربع مربّع</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>توسيط</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>تجانب</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>تمديد</translation>
    </message>
    <message>
        <source>Wallpaper Themes</source>
        <translation>سمات الخلفية</translation>
    </message>
    <message>
        <source>Use Tavrin Wallpaper themes....</source>
        <translation>استخدام سمات خلفيات Tavrin....</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>Box Style:</source>
        <translation>نمط المربع:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>الموضع:</translation>
    </message>
    <message>
        <source>Display:</source>
        <translation>العرض:</translation>
    </message>
    <message>
        <source>Use Other Display Mode....</source>
        <translation>وضع عرض آخر....</translation>
    </message>
    <message>
        <source>Error Loading Theme.</source>
        <translation>خطأ في تحميل السمة.</translation>
    </message>
    <message>
        <source>Position: </source>
        <translation>الموضع: </translation>
    </message>
    <message>
        <source>Box Style: </source>
        <translation>نمط المربع: </translation>
    </message>
    <message>
        <source>Display: </source>
        <translation>العرض: </translation>
    </message>
    <message>
        <source>No Themes Available!</source>
        <translation>لا توجد سمات متاحة!</translation>
    </message>
    <message>
        <source>Preview Mode - </source>
        <translation>وضع المعاينة - </translation>
    </message>
    <message>
        <source>Theme pack</source>
        <translation>حزمة السمة</translation>
    </message>
    <message>
        <source>Theme picture</source>
        <translation>صورة السمة</translation>
    </message>
    <message>
        <source>Month of the theme</source>
        <translation>شهر السمة</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>وضع العرض</translation>
    </message>
</context>
<context>
    <name>ThemePack</name>
    <message>
        <source>Missing Theme %1. Themes will now be disabled.</source>
        <translation>السمة %1 مفقودة. سيتم الآن تعطيل السمات.</translation>
    </message>
    <message>
        <source>Error loading in Settings file...</source>
        <translation>خطأ في تحميل ملف الإعدادات...</translation>
    </message>
    <message>
        <source>Error loading in Picture file...</source>
        <translation>خطأ في تحميل ملف الصورة...</translation>
    </message>
</context>
<context>
    <name>YearMenu</name>
    <message>
        <source>Expand</source>
        <translation>توسيع</translation>
    </message>
    <message>
        <source>Current Month\Year</source>
        <translation>الشهر\العام الحالي</translation>
    </message>
</context>
</TS>
