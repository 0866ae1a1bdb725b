<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name></name>
    <message id="LocalizedMenu.kFile">
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message id="LocalizedMenu.kFileClose">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message id="LocalizedMenu.kEdit">
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message id="LocalizedMenu.kCut">
        <source>Cut</source>
        <translation>カット</translation>
    </message>
    <message id="LocalizedMenu.kCopy">
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message id="LocalizedMenu.kCopy_Name_value">
        <source>Copy - Name value</source>
        <translation>コピー - Name value</translation>
    </message>
    <message id="LocalizedMenu.kPaste">
        <source>Paste</source>
        <translation>ペースト</translation>
    </message>
    <message id="LocalizedMenu.kDelete">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="LocalizedMenu.kSelectAll">
        <source>Select All</source>
        <translation>すべてを選択</translation>
    </message>
    <message id="LocalizedMenu.kWindow">
        <source>Window</source>
        <translation>ウインドウ</translation>
    </message>
    <message id="LocalizedMenu.kMinimize">
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message id="LocalizedMenu.kZoom">
        <source>Zoom</source>
        <translation>拡大/縮小</translation>
    </message>
    <message id="LocalizedMenu.kAdjustPosition">
        <source>Adjust Position</source>
        <translation>位置を調整</translation>
    </message>
    <message id="LocalizedMenu.kBringAllToFront">
        <source>Bring All to Front</source>
        <translation>すべてを手前に移動</translation>
    </message>
    <message id="LocalizedMenu.kHelp">
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message id="LocalizedMenu.kLang">
        <source>en</source>
        <translation>ja</translation>
    </message>
    <message id="AFDKO.kQuit">
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message id="RegExUtil.kAlert_Metacharacters">
        <source>Metacharacters ^ $ \b cannot be used alone.</source>
        <translation>メタ文字 ^ $ \b は単独では使えません。</translation>
    </message>
    <!-- New messages of the settings work go below this line. -->
    <!-- (settings) -->

    <!-- New messages of the core work go below this line. -->
    <!-- (core) -->
    <message id="NameTable.kFontWithoutFullName">
        <source>Font %1 (no full name)</source>
        <translation>フォント %1（フルネームなし）</translation>
    </message>
    <message id="NameTable.kRepeatedFullName">
        <source>%1 (font %2)</source>
        <translation>%1（フォント %2）</translation>
    </message>
    <message id="SpotRunner.kNotStarted">
        <source>spot could not be started: %1</source>
        <translation>spot を起動できませんでした: %1</translation>
    </message>
    <message id="SpotRunner.kTookTooLong">
        <source>spot took longer than %1 s</source>
        <translation>spot の処理が %1 秒を超えました</translation>
    </message>
    <message id="SpotRunner.kPrintedTooMuch">
        <source>spot printed more than %1 MiB</source>
        <translation>spot の出力が %1 MiB を超えました</translation>
    </message>
    <message id="SpotRunner.kCrashed">
        <source>spot crashed</source>
        <translation>spot が異常終了しました</translation>
    </message>
    <message id="SpotRunner.kCrashedSaying">
        <source>spot crashed: %1</source>
        <translation>spot が異常終了しました: %1</translation>
    </message>
    <message id="SpotRunner.kNotAFontFile">
        <source>not a font file</source>
        <translation>フォントファイルではありません</translation>
    </message>
    <message id="SpotRunner.kExitStatus">
        <source>spot failed with exit status %1</source>
        <translation>spot が終了ステータス %1 で失敗しました</translation>
    </message>
    <message id="SpotRunner.kSpotSays">
        <source>spot: %1</source>
        <translation>spot: %1</translation>
    </message>
    <message id="FontDocument.kNoSpot">
        <source>There is no spot.</source>
        <translation>spot がありません。</translation>
    </message>
    <message id="FontDocument.kNotARegularFile">
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message id="FontDocument.kNoNameTable">
        <source>no name table</source>
        <translation>name テーブルがありません</translation>
    </message>

    <!-- New messages of the open work go below this line. -->
    <!-- (open) -->

    <!-- New messages of the viewer work go below this line. -->
    <!-- (viewer) -->

    <!-- New messages of the rules work go below this line. -->
    <!-- (rules) -->

    <!-- New messages of the cli work go below this line. -->
    <!-- (cli) -->

    <!-- New messages of the pkg work go below this line. -->
    <!-- (pkg) -->

    <!-- New messages of the struct work go below this line. -->
    <!-- (struct) -->

</context>
</TS>
