ksv.updatePage({
"nonordinary": false,
"currentpage": "1_3q",
"pagename": "Question \"one\"",
"scriptstorun": ["ksvObj.cpQ = new cpObj()"],
"contents":	"<div class=\"kv-question kv-question-cp\">" +
"<div id=\"qbar\" class=\"kv-question-bar\" style=\"position:absolute; left:0px; top:10px; width:1008px;\"><span class=\"kv-question-title\">Question \"one\"</span></div>" +
"<div class=\"kv-question-top\" style=\"position:absolute; left:20px; top:50px; width:968px; height:150px;\">" +
"<div class=\"kv-question-stem\" id=\"ksvStem\"><span style='text-align:left; margin-left:0px;'>Drag the words into place.</span></div>" +
"</div>" +
"<div class=\"kv-question-bottom\" style=\"position:absolute; left:20px; top:210px; width:968px; height:340px;\">" +
"<div class=\"kv-paragraph\" id=\"ksvParagraph\"><span style='text-align:left; margin-left:0px;'>The <span class=\"kv-drop\" id=\"cpDrop0\" data-num=\"0\"></span> sat on the <span class=\"kv-drop\" id=\"cpDrop1\" data-num=\"1\"></span>.</span></div>" +
"</div>" +
"<button type=\"button\" class=\"kv-chip\" id=\"cpDrag0\" data-num=\"0\" style=\"position:absolute; left:100px; top:420px;\">cat</button>" +
"<button type=\"button\" class=\"kv-chip\" id=\"cpDrag1\" data-num=\"1\" style=\"position:absolute; left:250px; top:420px;\">mat</button>" +
"<button type=\"button\" id=\"ksvDone\" class=\"kv-done-button\" style=\"position:absolute; left:880px; top:570px; width:100px; height:40px;\"><span>Done</span></button>" +
"</div>"
});
