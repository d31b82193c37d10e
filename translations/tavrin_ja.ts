<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Alert</name>
    <message>
        <source>Today: </source>
        <translation>今日: </translation>
    </message>
</context>
<context>
    <name>BoxMenu</name>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A month calendar that lives on the desktop.</source>
        <translation>デスクトップに住む月めくりカレンダー。</translation>
    </message>
    <message>
        <source>Keep calendar.dat and the theme packs in &lt;dir&gt;.</source>
        <translation>calendar.dat とテーマパックを &lt;dir&gt; に置く。</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Started at logon.</source>
        <translation>ログオン時に起動。</translation>
    </message>
    <message>
        <source> (every year)</source>
        <translation>（毎年）</translation>
    </message>
    <message>
        <source>today takes no arguments</source>
        <translation>today は引数を取りません</translation>
    </message>
    <message>
        <source>usage: tavrin remove DATE [--yearly]</source>
        <translation>使い方: tavrin remove 日付 [--yearly]</translation>
    </message>
    <message>
        <source>usage: tavrin import FILE</source>
        <translation>使い方: tavrin import ファイル</translation>
    </message>
    <message>
        <source>usage: tavrin export FILE</source>
        <translation>使い方: tavrin export ファイル</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (try tavrin --help)</source>
        <translation>不明なコマンド「%1」（tavrin --help を参照）</translation>
    </message>
    <message>
        <source>not a date: &apos;%1&apos; (use YYYY-MM-DD or %2)</source>
        <translation>日付ではありません:「%1」（YYYY-MM-DD または %2 を使用）</translation>
    </message>
    <message>
        <source>usage: tavrin list [FROM [TO]]</source>
        <translation>使い方: tavrin list [開始 [終了]]</translation>
    </message>
    <message>
        <source>the range ends before it starts: %1 to %2</source>
        <translation>範囲の終わりが始まりより前です: %1 から %2</translation>
    </message>
    <message>
        <source>usage: tavrin add DATE TEXT [--yearly]</source>
        <translation>使い方: tavrin add 日付 テキスト [--yearly]</translation>
    </message>
    <message>
        <source>the text is empty (tavrin remove clears a day)</source>
        <translation>テキストが空です（日を消すには tavrin remove）</translation>
    </message>
    <message>
        <source>Make sure you haven&apos;t used any quotation marks (&quot;) in your entry.</source>
        <translation>入力に引用符 (&quot;) が含まれていないことを確認してください。</translation>
    </message>
    <message>
        <source>no yearly event on %1</source>
        <translation>%1 に毎年の予定はありません</translation>
    </message>
    <message>
        <source>cannot import &apos;%1&apos;: give a .ics or .csv file</source>
        <translation>「%1」を取り込めません: .ics または .csv ファイルを指定してください</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;</source>
        <translation>「%1」を読み込めません</translation>
    </message>
    <message>
        <source>cannot export to &apos;%1&apos;: give a .ics, .csv or .txt file</source>
        <translation>「%1」に書き出せません: .ics、.csv または .txt ファイルを指定してください</translation>
    </message>
    <message>
        <source>Error when exporting to CSV file. (%1)</source>
        <translation>CSV ファイルへの書き出し中にエラーが発生しました。(%1)</translation>
    </message>
    <message>
        <source>Error when exporting to text file. (%1)</source>
        <translation>テキストファイルへの書き出し中にエラーが発生しました。(%1)</translation>
    </message>
    <message numerus="yes">
        <source>Successfully exported %n events to the CSV file...

%1
</source>
        <translation>
            <numerusform>CSV ファイルに %n 件の予定を書き出しました...

%1
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Successfully exported %n events to the text file...

%1
</source>
        <translation>
            <numerusform>テキストファイルに %n 件の予定を書き出しました...

%1
</numerusform>
        </translation>
    </message>
    <message>
        <source>today, list: print a JSON array of events.</source>
        <translation>today, list: 予定を JSON 配列で出力。</translation>
    </message>
    <message>
        <source>add, remove: the event every year.</source>
        <translation>add, remove: 毎年の予定。</translation>
    </message>
    <message>
        <source>What to do (see above).</source>
        <translation>実行する内容（上記参照）。</translation>
    </message>
    <message>
        <source>no command given (try tavrin --help)</source>
        <translation>コマンドが指定されていません（tavrin --help を参照）</translation>
    </message>
    <message>
        <source>--home needs a folder</source>
        <translation>--home にはフォルダーが必要です</translation>
    </message>
    <message>
        <source>export: CSV dates as YYYY-MM-DD.</source>
        <translation>export: CSV の日付を YYYY-MM-DD で。</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than a calendar holds</source>
        <translation>%1 は %2 MB を超えています。カレンダーに収まる量を超えています</translation>
    </message>
    <message>
        <source>a quote that never closes; the rest of the file is skipped</source>
        <translation>閉じられない引用符があります。ファイルの残りは飛ばします</translation>
    </message>
    <message>
        <source>not an event entry</source>
        <translation>予定の項目ではありません</translation>
    </message>
    <message>
        <source>%1 names no day</source>
        <translation>%1 はどの日も表しません</translation>
    </message>
    <message>
        <source>skipped %1 %2</source>
        <translation>%1 %2 を飛ばしました</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n more entries of %1</source>
        <translation>
            <numerusform>%1 のほかの項目を %n 件飛ばしました</numerusform>
        </translation>
    </message>
    <message>
        <source>no desktop notification service answered</source>
        <translation>デスクトップの通知サービスが応答しませんでした</translation>
    </message>
    <message>
        <source>calendar.dat is busy: another program (process %1) holds %2</source>
        <translation>calendar.dat は使用中です: 別のプログラム（プロセス %1）が %2 を保持しています</translation>
    </message>
    <message>
        <source>cannot lock calendar.dat: the folder %1 does not exist</source>
        <translation>calendar.dat をロックできません: フォルダー %1 がありません</translation>
    </message>
    <message>
        <source>cannot lock calendar.dat: %1 is not a folder</source>
        <translation>calendar.dat をロックできません: %1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>cannot lock calendar.dat: the folder %1 cannot be written</source>
        <translation>calendar.dat をロックできません: フォルダー %1 に書き込めません</translation>
    </message>
    <message>
        <source>cannot lock calendar.dat: %1 cannot be made</source>
        <translation>calendar.dat をロックできません: %1 を作れません</translation>
    </message>
    <message>
        <source>the text was cut to %1 characters, the most a day holds</source>
        <translation>テキストを 1 日の上限の %1 文字に切り詰めました</translation>
    </message>
    <message>
        <source>no one-off event on %1</source>
        <translation>%1 に一度きりの予定はありません</translation>
    </message>
    <message>
        <source>%1 names no day an iCalendar file holds</source>
        <translation>%1 は iCalendar ファイルに入る日を表しません</translation>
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
        <translation>デスクトップに住む月めくりカレンダー。コマンドなしではカレンダーを表示します。

コマンド:
  today                    今日の予定（日の枠に表示されるとおり）
  list [開始 [終了]]       範囲内の予定（既定は今月）
  add 日付 テキスト        その日の一度きりの予定を設定（その日付のみ）
  add 日付 テキスト --yearly その日の毎年の予定を設定（毎年）
  remove 日付              その日の一度きりの予定を削除
  remove 日付 --yearly     その日の毎年の予定を削除
  import ファイル          .ics または .csv ファイルの予定を統合
  export ファイル          すべての予定を .ics、.csv または .txt ファイルに書き出し

1 日には一度きりの予定と毎年の予定を 1 つずつ置けます。add と remove は指定した
種類だけを扱います。日付は YYYY-MM-DD かロケールの短い日付。4000 文字を超える
テキストはその長さに切り詰めます。

終了状態: 0 完了、1 見つからない（予定がない、または削除する項目がない）、
2 使い方または入力の誤り（変更なし）、3 完了したが calendar.dat の読めない項目を
飛ばした（today、list、export: それぞれ行番号とともに標準エラーに表示）。</translation>
    </message>
    <message>
        <source>today: show the event as a desktop notification too.</source>
        <translation>today: 予定をデスクトップ通知でも表示。</translation>
    </message>
    <message>
        <source> (try tavrin --help)</source>
        <translation>（tavrin --help を参照）</translation>
    </message>
    <message>
        <source>out of memory: nothing was changed</source>
        <translation>メモリーが足りません。何も変更していません</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>The file&apos;s dates read day first as well as month first: they were read in the order of this computer&apos;s dates (%1).</source>
        <translation>ファイルの日付は日が先とも月が先とも読めます。このコンピューターの日付の順序 (%1) で読みました。</translation>
    </message>
    <message numerus="yes">
        <source>Successfully imported %n events from the CSV file...</source>
        <translation>
            <numerusform>CSV ファイルから %n 件の予定を取り込みました...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records without a start date were skipped.</source>
        <translation>
            <numerusform>開始日のない %n 件のレコードを飛ばしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is too large to import: a CSV file may hold up to %1 MB.</source>
        <translation>ファイルが大きすぎて取り込めません。CSV ファイルは %1 MB までです。</translation>
    </message>
    <message>
        <source>Error when importing from CSV file.</source>
        <translation>CSV ファイルからの取り込み中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Invalid CSV file or missing required headings.</source>
        <translation>無効な CSV ファイルか、必要な見出しがありません。</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Error loading in data file.</source>
        <translation>データファイルの読み込み中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Error saving data file.</source>
        <translation>データファイルの保存中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>EventsOverview</name>
    <message>
        <source> (every year)  -  </source>
        <translation>（毎年）  -  </translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <translation>
            <numerusform>%1 日</numerusform>
        </translation>
    </message>
    <message>
        <source>Jan: </source>
        <translation>1月: </translation>
    </message>
    <message>
        <source>Feb: </source>
        <translation>2月: </translation>
    </message>
    <message>
        <source>Mar: </source>
        <translation>3月: </translation>
    </message>
    <message>
        <source>Apr: </source>
        <translation>4月: </translation>
    </message>
    <message>
        <source>May: </source>
        <translation>5月: </translation>
    </message>
    <message>
        <source>Jun: </source>
        <translation>6月: </translation>
    </message>
    <message>
        <source>July: </source>
        <translation>7月: </translation>
    </message>
    <message>
        <source>Aug: </source>
        <translation>8月: </translation>
    </message>
    <message>
        <source>Sep: </source>
        <translation>9月: </translation>
    </message>
    <message>
        <source>Oct: </source>
        <translation>10月: </translation>
    </message>
    <message>
        <source>Nov: </source>
        <translation>11月: </translation>
    </message>
    <message>
        <source>Dec: </source>
        <translation>12月: </translation>
    </message>
    <message>
        <source>Total Events: </source>
        <translation>予定の合計: </translation>
    </message>
    <message>
        <source>Events This Year: </source>
        <translation>今年の予定: </translation>
    </message>
    <message>
        <source>No. Before Today: </source>
        <translation>今日より前: </translation>
    </message>
    <message>
        <source>No. After Today: </source>
        <translation>今日より後: </translation>
    </message>
</context>
<context>
    <name>ICalendar</name>
    <message numerus="yes">
        <source>Successfully imported %n events from the iCalendar file...</source>
        <translation>
            <numerusform>iCalendar ファイルから %n 件の予定を取り込みました...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation>
            <numerusform>取り消し %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a start date</source>
        <translation>
            <numerusform>開始日なし %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a summary</source>
        <translation>
            <numerusform>概要なし %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n outside the dates the calendar holds</source>
        <translation>
            <numerusform>カレンダーの日付範囲外 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the number of events one file may bring</source>
        <translation>
            <numerusform>1 ファイルあたりの上限を超えた %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Skipped %n events: %1.</source>
        <translation>
            <numerusform>

%n 件の予定を飛ばしました: %1。</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message numerus="yes">
        <source>

%n repeating events were cut short at the limit of their repeats.</source>
        <translation>
            <numerusform>

繰り返しの上限で %n 件の繰り返し予定を打ち切りました。</numerusform>
        </translation>
    </message>
    <message>
        <source>

An event every year on 29 February shows only in leap years.</source>
        <translation>

毎年 2 月 29 日の予定はうるう年にだけ表示されます。</translation>
    </message>
    <message numerus="yes">
        <source>Successfully exported %n events to the iCalendar file...

%1</source>
        <translation>
            <numerusform>iCalendar ファイルに %n 件の予定を書き出しました...

%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Events from iCalendar File</source>
        <translation>iCalendar ファイルから予定を取り込む</translation>
    </message>
    <message>
        <source>Export Events as iCalendar File</source>
        <translation>予定を iCalendar ファイルに書き出す</translation>
    </message>
    <message>
        <source>iCalendar File (*.ics)|*.ics</source>
        <translation>iCalendar ファイル (*.ics)|*.ics</translation>
    </message>
    <message>
        <source>Error when importing from iCalendar file.</source>
        <translation>iCalendar ファイルからの取り込み中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Error when exporting to iCalendar file.</source>
        <translation>iCalendar ファイルへの書き出し中にエラーが発生しました。</translation>
    </message>
    <message numerus="yes">
        <source>%n repeating only outside the imported years (from one year ago to five years ahead)</source>
        <translation>
            <numerusform>取り込む年の範囲外（1 年前から 5 年先まで）でだけ繰り返すもの %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeating beyond the limit of repeats before the imported years</source>
        <translation>
            <numerusform>取り込む年より前に繰り返しの上限を超えるもの %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeating every second or minute without end, or by too fine a rule</source>
        <translation>
            <numerusform>毎秒や毎分に終わりなく、または細かすぎる規則で繰り返すもの %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeating in a calendar other than the Gregorian</source>
        <translation>
            <numerusform>グレゴリオ暦以外の暦で繰り返すもの %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

%n texts were cut to %1 characters.</source>
        <translation>
            <numerusform>

%n 件のテキストを %1 文字に切り詰めました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is too large to import: an iCalendar file may hold up to %1 MB.</source>
        <translation>ファイルが大きすぎて取り込めません。iCalendar ファイルは %1 MB までです。</translation>
    </message>
    <message>
        <source>The file is not a valid iCalendar file.</source>
        <translation>有効な iCalendar ファイルではありません。</translation>
    </message>
</context>
<context>
    <name>MonthMenu</name>
    <message>
        <source>Jan</source>
        <translation>1月</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>2月</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>3月</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5月</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>6月</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>7月</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>8月</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>9月</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>10月</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>11月</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>12月</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Edit the day</source>
        <translation>この日を編集</translation>
    </message>
</context>
<context>
    <name>SetPositions</name>
    <message>
        <source>Bottom Right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Bottom Center</source>
        <translation>下中央</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Center Screen</source>
        <translation>画面中央</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Top Center</source>
        <translation>上中央</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Center Right</source>
        <translation>右中央</translation>
    </message>
    <message>
        <source>Center Left</source>
        <translation>左中央</translation>
    </message>
</context>
<context>
    <name>SettingsModule</name>
    <message>
        <source>The settings cannot be opened: %1, a part of Tavrin, is missing or damaged. Installing Tavrin again mends it.</source>
        <translation>設定を開けません: Tavrin の一部である %1 が見つからないか壊れています。Tavrin を再インストールすると直ります。</translation>
    </message>
</context>
<context>
    <name>Tavrin::MainWindow::CalendarLabel</name>
    <message>
        <source>No event</source>
        <translation>予定なし</translation>
    </message>
</context>
<context>
    <name>Tavrin::MainWindow::Edit_Frm</name>
    <message>
        <source>Make sure you haven&apos;t used any quotation marks (&quot;) in your entry.</source>
        <translation>入力に引用符 (&quot;) が含まれていないことを確認してください。</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>毎年</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Save changes for the %1?</source>
        <translation>%1 の変更を保存しますか?</translation>
    </message>
    <message>
        <source>Event text</source>
        <translation>予定のテキスト</translation>
    </message>
</context>
<context>
    <name>Tavrin::MainWindow::Main_Frm</name>
    <message>
        <source>The program is already running!</source>
        <translation>プログラムはすでに起動しています!</translation>
    </message>
    <message>
        <source>You can&apos;t change the box style because Use Theme Style is selected. Do you want to turn off Use Theme Style?</source>
        <translation>「テーマのスタイルを使う」が選ばれているため、枠のスタイルを変えられません。「テーマのスタイルを使う」をオフにしますか?</translation>
    </message>
    <message>
        <source>Manual Positioning is not selected. This means that next time the program is started or the month is changed the program will revert back to the set position. Do you want to change the positioning mode to manual positioning?</source>
        <translation>手動配置が選ばれていません。次にプログラムを起動するか月を変えると、設定した位置に戻ります。手動配置に切り替えますか?</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>前の月</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>次の月</translation>
    </message>
    <message>
        <source>dddd d MMMM yyyy</source>
        <comment>the name a day box is read by</comment>
        <translation>yyyy年M月d日 dddd</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::AboutTab</name>
    <message>
        <source>Designed for %1.</source>
        <translation>%1 向けに設計。</translation>
    </message>
    <message>
        <source>Please visit the</source>
        <translation>更新や壁紙パック、</translation>
    </message>
    <message>
        <source>WEBSITE</source>
        <translation>サイト</translation>
    </message>
    <message>
        <source>for updates,</source>
        <translation>ご提案や質問は</translation>
    </message>
    <message>
        <source>wallpaper packs, suggestions or questions.</source>
        <translation>こちらへどうぞ。</translation>
    </message>
    <message>
        <source>README</source>
        <translation>README</translation>
    </message>
    <message>
        <source>MANUAL</source>
        <translation>マニュアル</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>プログラムのアイコン</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::ColoursTab</name>
    <message>
        <source>Today Colour</source>
        <translation>今日の色</translation>
    </message>
    <message>
        <source>Nomal Day Colour</source>
        <translation>通常の日の色</translation>
    </message>
    <message>
        <source>Numbering Colour</source>
        <translation>数字の色</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>文字の色</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>前景</translation>
    </message>
    <message>
        <source>Calendar Boxes</source>
        <translation>カレンダーの枠</translation>
    </message>
    <message>
        <source>Top Menu</source>
        <translation>上部メニュー</translation>
    </message>
    <message>
        <source>Use System Colours</source>
        <translation>システムの色を使う</translation>
    </message>
    <message>
        <source>Use Others...</source>
        <translation>ほかの色を使う...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>This is an...</source>
        <translation>これは...</translation>
    </message>
    <message>
        <source>This is an example.</source>
        <translation>これは例です。</translation>
    </message>
    <message>
        <source>Select Colour</source>
        <translation>色の選択</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>既定に戻す</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>パレット</translation>
    </message>
    <message>
        <source>Chosen colour</source>
        <translation>選んだ色</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::EventsTab</name>
    <message>
        <source>General Statstics</source>
        <translation>全般の統計</translation>
    </message>
    <message>
        <source>Events Overview</source>
        <translation>予定の一覧</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>予定</translation>
    </message>
    <message>
        <source>Events this Year</source>
        <translation>今年の予定</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>一覧</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Ascending Date</source>
        <translation>日付の昇順</translation>
    </message>
    <message>
        <source>Descending Date</source>
        <translation>日付の降順</translation>
    </message>
    <message>
        <source>Date Added</source>
        <translation>追加した順</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>カウントダウン</translation>
    </message>
    <message>
        <source>Do you really want to remove the event..

</source>
        <translation>この予定を本当に削除しますか?

</translation>
    </message>
    <message>
        <source>This event is no longer in the data file, so nothing was removed.</source>
        <translation>この予定はもうデータファイルにないため、何も削除しませんでした。</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::GeneralTab</name>
    <message>
        <source>Title Bar</source>
        <translation>タイトルバー</translation>
    </message>
    <message>
        <source>13:56:21 - 11th May - 2002</source>
        <translation>13:56:21 - 11日 5月 - 2002</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時刻:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日付:</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>全般の設定</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>ログオン時に起動</translation>
    </message>
    <message>
        <source>Alert me when a date Comes up</source>
        <translation>予定の日が来たら知らせる</translation>
    </message>
    <message>
        <source>Switch into Compact Mode when not in use</source>
        <translation>使っていないときはコンパクト表示にする</translation>
    </message>
    <message>
        <source>Allow dragging when Manual Position is not selected</source>
        <translation>手動配置でなくてもドラッグできるようにする</translation>
    </message>
    <message>
        <source>Show alerts as notifications</source>
        <translation>お知らせを通知で表示</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::ImportExportTab</name>
    <message>
        <source>Comma Separated Values File (*.csv)|*.csv</source>
        <translation>CSV ファイル (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Text File (*.txt)|*.txt</source>
        <translation>テキストファイル (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Configuration File (*.ini)|*.ini</source>
        <translation>設定ファイル (*.ini)|*.ini</translation>
    </message>
    <message>
        <source>Data File (calendar.dat)|*.dat</source>
        <translation>データファイル (calendar.dat)|*.dat</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>取り込み</translation>
    </message>
    <message>
        <source>Data File</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>from CSV File</source>
        <translation>CSV から</translation>
    </message>
    <message>
        <source>from iCalendar</source>
        <translation>iCal から</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>to Text File</source>
        <translation>テキストへ</translation>
    </message>
    <message>
        <source>to CSV File</source>
        <translation>CSV へ</translation>
    </message>
    <message>
        <source>to iCalendar</source>
        <translation>iCal へ</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>既存のファイルを上書きしますか?</translation>
    </message>
    <message>
        <source>File doesn&apos;t exist!</source>
        <translation>ファイルがありません!</translation>
    </message>
    <message>
        <source>You can&apos;t import the data file your currently using!</source>
        <translation>使用中のデータファイルは取り込めません!</translation>
    </message>
    <message>
        <source>Export Events as CSV File</source>
        <translation>予定を CSV ファイルに書き出す</translation>
    </message>
    <message>
        <source>Error when exporting to CSV file.</source>
        <translation>CSV ファイルへの書き出し中にエラーが発生しました。</translation>
    </message>
    <message numerus="yes">
        <source>Successfully exported %n events to the CSV file...</source>
        <translation>
            <numerusform>CSV ファイルに %n 件の予定を書き出しました...</numerusform>
        </translation>
    </message>
    <message>
        <source>Error when importing from CSV file.</source>
        <translation>CSV ファイルからの取り込み中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Import Events from CSV File</source>
        <translation>CSV ファイルから予定を取り込む</translation>
    </message>
    <message>
        <source>Export Events to Text File</source>
        <translation>予定をテキストファイルに書き出す</translation>
    </message>
    <message>
        <source>Error when exporting to text file.</source>
        <translation>テキストファイルへの書き出し中にエラーが発生しました。</translation>
    </message>
    <message numerus="yes">
        <source>Successfully exported %n events to the text file...</source>
        <translation>
            <numerusform>テキストファイルに %n 件の予定を書き出しました...</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Configuration File</source>
        <translation>設定ファイルを書き出す</translation>
    </message>
    <message>
        <source>Error when exporting configuration to file.</source>
        <translation>設定の書き出し中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Successfully exported current configuration to file...</source>
        <translation>現在の設定を書き出しました...</translation>
    </message>
    <message>
        <source>Import Configuration File</source>
        <translation>設定ファイルを取り込む</translation>
    </message>
    <message>
        <source>Error when importing configuration from file.</source>
        <translation>設定の取り込み中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Loaded configuration file successfully.</source>
        <translation>設定ファイルを読み込みました。</translation>
    </message>
    <message>
        <source>Export Data File</source>
        <translation>データファイルを書き出す</translation>
    </message>
    <message>
        <source>Successfully exported data file to...</source>
        <translation>データファイルを書き出しました...</translation>
    </message>
    <message>
        <source>Can&apos;t find data file! This could be because you havn&apos;t created any events yet?</source>
        <translation>データファイルが見つかりません。まだ予定を作っていないのかもしれません。</translation>
    </message>
    <message>
        <source>Error when exporting data file.</source>
        <translation>データファイルの書き出し中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Import Data File</source>
        <translation>データファイルを取り込む</translation>
    </message>
    <message>
        <source>Error when importing data file.</source>
        <translation>データファイルの取り込み中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>You already have a working data file. Importing another one will completely overwrite the old one and you will lose all data. Are you absolutely sure you want to do this?</source>
        <translation>すでにデータファイルがあります。別のファイルを取り込むと古いファイルは完全に上書きされ、データはすべて失われます。本当によろしいですか?</translation>
    </message>
    <message>
        <source>Replace current file &apos;calendar.dat&apos; modified on %1</source>
        <translation>%1 に更新された現在のファイル「calendar.dat」を</translation>
    </message>
    <message>
        <source>with new file &apos;%1&apos; modified on %2</source>
        <translation>%2 に更新された新しいファイル「%1」で置き換えます</translation>
    </message>
    <message>
        <source>Successfully imported data file from...</source>
        <translation>データファイルを取り込みました...</translation>
    </message>
    <message numerus="yes">
        <source>%n event texts were cut to %1 characters, the most a day holds.</source>
        <translation>
            <numerusform>%n 件の予定のテキストを 1 日の上限の %1 文字に切り詰めました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>%1 を取り込む</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>%1 を書き出す</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::PalettePicture</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>赤 %1、緑 %2、青 %3</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::Settings_Frm</name>
    <message>
        <source>Events</source>
        <translation>予定</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Style &amp;&amp; Position</source>
        <translation>スタイルと位置</translation>
    </message>
    <message>
        <source>Tooltips</source>
        <translation>ツールチップ</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>壁紙</translation>
    </message>
    <message>
        <source>Import\Export</source>
        <translation>取り込み\書き出し</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Tavrin Settings</source>
        <translation>Tavrin の設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>設定のページ</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::StylePositionTab</name>
    <message>
        <source>Box Style</source>
        <translation>枠のスタイル</translation>
    </message>
    <message>
        <source>Use Theme Style</source>
        <translation>テーマのスタイル</translation>
    </message>
    <message>
        <source>This is an example.</source>
        <translation>これは例です。</translation>
    </message>
    <message>
        <source>This is an...</source>
        <translation>これは...</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Use Theme Postion when available</source>
        <translation>あればテーマの位置を使う</translation>
    </message>
    <message>
        <source>Manual Position</source>
        <translation>手動の位置</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>決まった位置</translation>
    </message>
    <message>
        <source>Square boxes</source>
        <translation>四角い枠</translation>
    </message>
    <message>
        <source>Thin boxes</source>
        <translation>細い枠</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>縦の位置</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>横の位置</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::TooltipsTab</name>
    <message>
        <source>This is an example.</source>
        <translation>これは例です。</translation>
    </message>
    <message>
        <source>Neither of the two Tooltip styles will be used.</source>
        <translation>どちらのツールチップも使いません。</translation>
    </message>
    <message>
        <source>Hover Over...</source>
        <translation>マウスを重ねる...</translation>
    </message>
    <message>
        <source>The standard Tooltips appear when you hover your mouse over it for a short length of time. The problem with the standard Tooltips is that they are only one line high. This means if the event is too long then it might get cut off.</source>
        <translation>標準のツールチップは、マウスを少しの間重ねると表示されます。ただし高さが 1 行しかないため、長い予定は切れることがあります。</translation>
    </message>
    <message>
        <source>Hold Left Mouse Button</source>
        <translation>左ボタンを押し続ける</translation>
    </message>
    <message>
        <source>These balloon Tooltips don&apos;t pop up when you hover over them like the standard tooltips do. For these to appear you have to hold down the left mouse button for about half a second over the the box.</source>
        <translation>吹き出しは標準のツールチップのようにマウスを重ねただけでは出ません。枠の上で左ボタンを 0.5 秒ほど押し続けると表示されます。</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Don&apos;t use Tooltips</source>
        <translation>ツールチップを使わない</translation>
    </message>
    <message>
        <source>Use &apos;Standard&apos; Tooltips</source>
        <translation>標準のツールチップ</translation>
    </message>
    <message>
        <source>Use &apos;Balloon&apos; Tooltips</source>
        <translation>吹き出し</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>The standard Tooltips appear when you hover your mouse over it for a short length of time. The problem with the standard Tooltips is that they are only one line high. This means if the event is too long then it may get cut off.</source>
        <translation>標準のツールチップは、マウスを少しの間重ねると表示されます。ただし高さが 1 行しかないため、長い予定は切れることがあります。</translation>
    </message>
</context>
<context>
    <name>Tavrin::SettingsDialog::WallpaperTab</name>
    <message>
        <source>Thin Box</source>
        <translation>細い枠</translation>
    </message>
    <message>
        <source>Square Box</source>
        <translation>四角い枠</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>並べる</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>引き伸ばす</translation>
    </message>
    <message>
        <source>Wallpaper Themes</source>
        <translation>壁紙のテーマ</translation>
    </message>
    <message>
        <source>Use Tavrin Wallpaper themes....</source>
        <translation>Tavrin の壁紙テーマを使う....</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Box Style:</source>
        <translation>枠のスタイル:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>位置:</translation>
    </message>
    <message>
        <source>Display:</source>
        <translation>表示:</translation>
    </message>
    <message>
        <source>Use Other Display Mode....</source>
        <translation>ほかの表示方法を使う....</translation>
    </message>
    <message>
        <source>Error Loading Theme.</source>
        <translation>テーマの読み込み中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Position: </source>
        <translation>位置: </translation>
    </message>
    <message>
        <source>Box Style: </source>
        <translation>枠のスタイル: </translation>
    </message>
    <message>
        <source>Display: </source>
        <translation>表示: </translation>
    </message>
    <message>
        <source>No Themes Available!</source>
        <translation>使えるテーマがありません!</translation>
    </message>
    <message>
        <source>Preview Mode - </source>
        <translation>プレビュー - </translation>
    </message>
    <message>
        <source>Theme pack</source>
        <translation>テーマパック</translation>
    </message>
    <message>
        <source>Theme picture</source>
        <translation>テーマの画像</translation>
    </message>
    <message>
        <source>Month of the theme</source>
        <translation>テーマの月</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>表示方法</translation>
    </message>
</context>
<context>
    <name>ThemePack</name>
    <message>
        <source>Missing Theme %1. Themes will now be disabled.</source>
        <translation>テーマ %1 がありません。テーマを無効にします。</translation>
    </message>
    <message>
        <source>Error loading in Settings file...</source>
        <translation>設定ファイルの読み込み中にエラーが発生しました...</translation>
    </message>
    <message>
        <source>Error loading in Picture file...</source>
        <translation>画像ファイルの読み込み中にエラーが発生しました...</translation>
    </message>
</context>
<context>
    <name>YearMenu</name>
    <message>
        <source>Expand</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>Current Month\Year</source>
        <translation>今月\今年</translation>
    </message>
</context>
</TS>
